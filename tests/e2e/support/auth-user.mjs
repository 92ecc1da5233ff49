// The signed-in operator of the Chromium specs and the real kiosk's run: a result as the sign-in
// mutations return it, with its keys laid over.
/** @param {Record<string, unknown>} [overrides] */
export function authUserFixture(overrides = {}) {
  return {
    accessToken: 'token-of-test',
    user: {
      id: 1,
      name: 'Operador de Teste',
      email: 'operador@example.test',
      phone: '11999990000',
      photo: null,
      isFirstAccess: false,
      currentLocation: {
        id: 1,
        code: 'INSPECTION',
        name: 'Inspeção',
        department: { id: 1, name: 'CME' },
        profile: { alwaysConnected: false, modules: [{ name: 'Início', path: '/home' }] },
      },
    },
    ...overrides,
  };
}
