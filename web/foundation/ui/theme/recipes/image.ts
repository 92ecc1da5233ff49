import { defineRecipe } from '@pandacss/dev';

// A picture fills the box it is given, cut to keep its proportions, unless told to fit otherwise.
export const imageRecipe = defineRecipe({
  className: 'image',
  jsx: ['Image'],
  base: {},
  variants: {
    fit: {
      cover: { objectFit: 'cover' },
      contain: { objectFit: 'contain' },
      fill: { objectFit: 'fill' },
      none: { objectFit: 'none' },
      'scale-down': { objectFit: 'scale-down' },
    },
  },
  defaultVariants: { fit: 'cover' },
});
