export const FormMode = { DEFAULT: 0, CREATE: 'creation', EDIT: 'edition' } as const;
export type FormMode = (typeof FormMode)[keyof typeof FormMode];
