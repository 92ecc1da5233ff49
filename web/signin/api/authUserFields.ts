// The selection of a sign-in result, the same for password and face sign-in.
export const AuthUserFields = `
  accessToken
  user {
    id
    name
    email
    phone
    photo
    isFirstAccess
    currentLocation {
      id
      code
      name
      department { id name }
      profile {
        alwaysConnected
        modules { name path }
      }
    }
  }
`;
