import { everyModule } from '../../tests/server/data.mjs';

// The operator both benchmarks sign in as: an administrative location that reaches every list, with
// the modules of the demonstration's profiles, so its side menu leads to the screens measured.
export const authUser = {
  accessToken: 'token-of-test',
  user: {
    id: 1,
    name: 'Operador',
    photo: null,
    isFirstAccess: false,
    currentLocation: {
      id: 3,
      code: 'ADMINISTRATIVE',
      name: 'Adm',
      department: { id: 1, name: 'CME' },
      profile: { alwaysConnected: true, modules: everyModule },
    },
  },
};
