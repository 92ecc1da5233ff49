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
    [' invalid credentials', 'InvalidCredentials', 'InvalidCredentials'],
    // Accented letters split words.
    ['Usuário bloqueado', 'usuáRioBloqueado', 'usuáRioBloqueado'],
    ['USER_NOT_FOUND now', 'uSER_NOT_FOUNDNow', 'uSER_NOT_FOUNDNow'],
    ['tabs\tand  runs\nof blanks', 'tabsAndRunsOfBlanks', 'tabsAndRunsOfBlanks'],
  ])('%j becomes %s and shows %s', (message, key, shown) => {
    expect(responseKeyOf(message)).toBe(key);
    expect(toResponseKey(message)).toBe(shown);
  });
});
