import { beforeAll, describe, expect, it } from 'vitest';
import { initTranslation } from '@web/foundation';
import { responseKeyOf, toResponseKey } from './responseKey';

beforeAll(() => {
  initTranslation({ language: 'pt' });
});

describe('server messages as response keys', () => {
  it.each([
    ['Invalid credentials', 'invalidCredentials', 'Credenciais inválidas'],
    ['Unknown error', 'unknownError', 'Um erro ocorreu'],
    ['no results', 'noResults', 'Nenhum resultado encontrado'],
    // A leading blank is not a word character: the first letter is matched as a word start and raised.
    // A key the catalogue lacks shows the general text, never the key itself.
    [' invalid credentials', 'InvalidCredentials', 'Um erro ocorreu'],
    // Accented letters split words.
    ['Usuário bloqueado', 'usuáRioBloqueado', 'Um erro ocorreu'],
    ['USER_NOT_FOUND now', 'uSER_NOT_FOUNDNow', 'Um erro ocorreu'],
    ['tabs\tand  runs\nof blanks', 'tabsAndRunsOfBlanks', 'Um erro ocorreu'],
    ['database connection lost', 'databaseConnectionLost', 'Um erro ocorreu'],
  ])('%j becomes %s and shows %s', (message, key, shown) => {
    expect(responseKeyOf(message)).toBe(key);
    expect(toResponseKey(message)).toBe(shown);
  });
});
