export interface ProfileModule {
  name?: string | null;
  path?: string | null;
}

export interface MenuPermissionQuery {
  path?: string;
  subPaths?: string[];
  isAllowedMenu?: boolean;
  modules?: ProfileModule[] | null;
}

// A module allows its own path and everything below it; the "/" boundary keeps
// "/stock-list" from allowing "/stock-list-light/kits".
function allows(modules: ProfileModule[], path: string | undefined): boolean {
  if (path === undefined) return false;
  return modules.some((module) => {
    const modulePath = module.path;
    if (typeof modulePath !== 'string') return false;
    return path === modulePath || path.startsWith(`${modulePath}/`);
  });
}

export function isMenuAllowed({ path, subPaths, isAllowedMenu, modules }: MenuPermissionQuery): boolean {
  if (isAllowedMenu) return true;
  if (!modules || modules.length === 0) return false;
  if (allows(modules, path)) return true;
  return (subPaths ?? []).some((subPath) => allows(modules, subPath));
}
