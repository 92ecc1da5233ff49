// The validator's standard wording in the three languages; ${path} is the field's label.
import { setLocale, type LocaleObject } from 'yup';
import { documentLanguage, i18n, storedLanguage } from '@web/foundation';

type Count = { path: string; min?: number; max?: number };

const ptCount =
  (verb: 'mínimo' | 'máximo', one: string, many: string) =>
  ({ path, min, max }: Count) => {
    const number = verb === 'mínimo' ? min : max;
    return `${path} deve ter no ${verb} ${number} ${number === 1 ? one : many}`;
  };

export const validationMessages: Record<'pt' | 'es' | 'en', LocaleObject> = {
  pt: {
    mixed: {
      required: '${path} é obrigatório',
      notNull: '${path} é obrigatório',
      notType: '${path} é inválido',
      default: '${path} é inválido',
    },
    string: {
      min: ptCount('mínimo', 'caractere', 'caracteres'),
      max: ptCount('máximo', 'caractere', 'caracteres'),
      email: '${path} deve ser um e-mail válido',
    },
    number: {
      min: '${path} deve ser maior ou igual a ${min}',
      max: '${path} deve ser menor ou igual a ${max}',
      moreThan: '${path} deve ser maior que ${more}',
    },
    array: { min: ptCount('mínimo', 'item', 'itens') },
  },
  es: {
    mixed: {
      required: '${path} es un campo requerido',
      notNull: '${path} es un campo requerido',
      notType: '${path} no es válido',
      default: '${path} no es válido',
    },
    string: {
      min: '${path} debe ser al menos ${min} caracteres',
      max: '${path} debe ser como máximo ${max} caracteres',
      email: '${path} debe ser un correo electrónico válido',
    },
    number: {
      min: '${path} debe ser mayor o igual a ${min}',
      max: '${path} debe ser menor o igual a ${max}',
      moreThan: '${path} debe ser mayor que ${more}',
    },
    array: { min: '${path} el campo debe tener al menos ${min} elementos' },
  },
  en: {
    mixed: {
      required: '${path} is a required field',
      notNull: '${path} is a required field',
      notType: '${path} is invalid',
      default: '${path} is invalid',
    },
    string: {
      min: '${path} must be at least ${min} characters',
      max: '${path} must be at most ${max} characters',
      email: '${path} must be a valid email',
    },
    number: {
      min: '${path} must be greater than or equal to ${min}',
      max: '${path} must be less than or equal to ${max}',
      moreThan: '${path} must be greater than ${more}',
    },
    array: { min: '${path} field must have at least ${min} items' },
  },
};

/** The message set for a language tag: "en-US" English, "es" Spanish, anything else Portuguese. */
export function messagesForLocaleCode(code: string | undefined): LocaleObject {
  if (code === 'en-US') return validationMessages.en;
  if (code === 'es') return validationMessages.es;
  return validationMessages.pt;
}

// Yup's locale is global and merged: start from Portuguese so no other language's text survives a switch.
// The interface language decides, not the calendar words, which arrive later with that language's texts.
export function applyValidationMessages(
  code: string | undefined = documentLanguage(i18n.language || storedLanguage()),
): void {
  setLocale(validationMessages.pt);
  setLocale(messagesForLocaleCode(code));
}

// Chosen once, when the page loads; a later change of language waits for the next load.
applyValidationMessages();
