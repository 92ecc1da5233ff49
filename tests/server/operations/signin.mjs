// Sign-in by password and by face, and the first-access self-update.
import { randomBytes } from 'node:crypto';
import { ServerFailure } from '../server.mjs';

// Descriptors of one person lie closer than this (Euclidean distance of 128 numbers).
export const FACE_MATCH_DISTANCE = 0.6;

export function descriptorDistance(a, b) {
  if (!Array.isArray(a) || !Array.isArray(b) || a.length !== b.length) return Infinity;
  let sum = 0;
  for (let i = 0; i < a.length; i++) sum += (a[i] - b[i]) ** 2;
  return Math.sqrt(sum);
}

function locationOf(data, user, locationId) {
  const id = locationId ?? user.locationId ?? data.locations[0]?.id;
  return data.locations.find((location) => location.id === id) ?? null;
}

function signedIn(data, user, locationId) {
  const accessToken = randomBytes(16).toString('hex');
  data.tokens.set(accessToken, user.id);
  const { login: _login, password: _password, photoDescriptor: _descriptor, ...record } = user;
  return { accessToken, user: { ...record, currentLocation: locationOf(data, user, locationId) } };
}

export const handlers = {
  Login({ input }, { data }) {
    const user = data.users.find(
      (candidate) => candidate.login === input.username && candidate.password === input.password,
    );
    if (!user) throw new ServerFailure('Invalid credentials', 'UNAUTHENTICATED');
    return { login: signedIn(data, user, input.locationId) };
  },
  FacialLogin({ input }, { data }) {
    if (!Array.isArray(input.photoDescriptor) || input.photoDescriptor.length !== 128) {
      throw new ServerFailure('Invalid descriptor', 'BAD_USER_INPUT');
    }
    let best;
    for (const user of data.users) {
      const distance = descriptorDistance(user.photoDescriptor, input.photoDescriptor);
      if (distance < FACE_MATCH_DISTANCE && (!best || distance < best.distance)) best = { user, distance };
    }
    if (!best) throw new ServerFailure('User not found', 'NOT_FOUND');
    return { facialLogin: signedIn(data, best.user, input.locationId) };
  },
  SelfUpdateUser({ input }, { data, token }) {
    const user = data.users.find((candidate) => candidate.id === data.tokens.get(token));
    if (!user) throw new ServerFailure('Unauthorized', 'UNAUTHENTICATED');
    Object.assign(user, {
      email: input.email,
      phone: input.phone,
      photo: input.photo,
      photoDescriptor: input.photoDescriptor,
      password: input.password,
      isFirstAccess: false,
    });
    return { selfUpdateUser: { name: user.name, email: user.email, phone: user.phone, photo: user.photo } };
  },
};
