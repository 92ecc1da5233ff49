// The keyboard's library and its style sheet, loaded when a field first asks for the keyboard.
import 'react-simple-keyboard/build/css/index.css';

export { default } from 'react-simple-keyboard';
