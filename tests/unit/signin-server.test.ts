// The documents the page sends, against the test server (jsdom: the documents load the page foundation).
import { afterAll, beforeAll, beforeEach, describe, expect, it } from 'vitest';
import { startTestServer, type TestServer } from '../server/server.mjs';
import { LoginDocument } from '../../web/signin/api/login';
import { FacialLoginDocument } from '../../web/signin/api/facialLogin';
import { SelfUpdateUserDocument } from '../../web/signin/api/selfUpdateUser';

let server: TestServer;
beforeAll(async () => {
  server = await startTestServer();
});
beforeEach(() => server.reset());
afterAll(() => server.close());

async function send(query: string, operationName: string, variables: unknown, token?: string) {
  const headers: Record<string, string> = { 'Content-Type': 'application/json' };
  if (token) headers.Authorization = `Bearer ${token}`;
  const reply = await fetch(`${server.url}/graphql`, {
    method: 'POST',
    headers,
    body: JSON.stringify({ query, operationName, variables }),
  });
  return reply.json();
}

const descriptor = (value: number) => Array.from({ length: 128 }, () => value);

describe('sign-in operations of the test server', () => {
  it('signs in by password at the given location and refuses a wrong one', async () => {
    const ok = await send(LoginDocument, 'Login', {
      input: { username: 'operador', password: 'senha123', locationId: 3 },
    });
    expect(ok.data.login.user).toMatchObject({
      id: 1,
      isFirstAccess: false,
      currentLocation: { code: 'ADMINISTRATIVE' },
    });
    expect(ok.data.login.user).not.toHaveProperty('password');
    const bad = await send(LoginDocument, 'Login', { input: { username: 'operador', password: 'x' } });
    expect(bad.errors[0]).toMatchObject({ message: 'Invalid credentials', code: 'UNAUTHENTICATED' });
  });

  it('finds the nearest enrolled face within the distance, and nobody beyond it', async () => {
    const users = server.data.users as { id: number; photoDescriptor?: number[] }[];
    users[0].photoDescriptor = descriptor(0);
    users[1].photoDescriptor = descriptor(0.04);
    const near = await send(FacialLoginDocument, 'FacialLogin', { input: { photoDescriptor: descriptor(0.03) } });
    expect(near.data.facialLogin.user.id).toBe(users[1].id);
    // 128 × 0.06² → distance 0.68: too far from both.
    const far = await send(FacialLoginDocument, 'FacialLogin', { input: { photoDescriptor: descriptor(-0.06) } });
    expect(far.errors[0].code).toBe('NOT_FOUND');
    const short = await send(FacialLoginDocument, 'FacialLogin', { input: { photoDescriptor: [0, 0] } });
    expect(short.errors[0].code).toBe('BAD_USER_INPUT');
  });

  it('self-update needs the signed-in token and ends the first access', async () => {
    const input = {
      email: 'n@example.test',
      phone: '(11) 9 1111-2222',
      photo: 'data:image/webp;base64,AA==',
      photoDescriptor: descriptor(0.5),
      password: 'nova-senha',
    };
    const anonymous = await send(SelfUpdateUserDocument, 'SelfUpdateUser', { input });
    expect(anonymous.errors[0].code).toBe('UNAUTHENTICATED');
    const signedIn = await send(LoginDocument, 'Login', { input: { username: 'nova', password: 'provisoria1' } });
    const updated = await send(SelfUpdateUserDocument, 'SelfUpdateUser', { input }, signedIn.data.login.accessToken);
    expect(updated.data.selfUpdateUser).toEqual({
      name: 'Nova Colaboradora',
      email: input.email,
      phone: input.phone,
      photo: input.photo,
    });
    const again = await send(LoginDocument, 'Login', { input: { username: 'nova', password: 'nova-senha' } });
    expect(again.data.login.user.isFirstAccess).toBe(false);
    const byFace = await send(FacialLoginDocument, 'FacialLogin', { input: { photoDescriptor: descriptor(0.5) } });
    expect(byFace.data.facialLogin.user.id).toBe(4);
  });
});
