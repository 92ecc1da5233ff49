// Operations of the page foundation.
export const handlers = {
  Configs: (_variables, { data }) => ({ configs: data.configs }),
};
