#!/usr/bin/env bash
# The page's layers and import cycles (ESLint), the page's formatting (Prettier) and the host's
# (clang-format). `scripts/lint.sh --fix` formats in place.
set -uo pipefail
cd "$(dirname "$0")/.."
fix=0; [ "${1:-}" = --fix ] && fix=1
rc=0
scripts/styles-codegen.sh
native=$(git ls-files 'src/*.cpp' 'src/*.h' 'tests/native/*.cpp' 'tests/native/*.h' 'tools/*.cpp' 'tools/*.h' 'tests/fuzz/*.cpp' 2>/dev/null)
page=('web/**/*.{ts,tsx,css,html}' 'tests/**/*.{ts,tsx,mjs,mts,js}' 'scripts/**/*.mjs' '*.ts' '*.mjs')
if [ $fix = 1 ]; then
  npx prettier --log-level warn --write "${page[@]}"
  [ -n "$native" ] && clang-format -i $native
  exit 0
fi
node scripts/check-styles.mjs || { echo "lint: a style Panda cannot extract"; rc=1; }
npx eslint --max-warnings 0 web tests/e2e/harness || { echo "lint: ESLint found problems"; rc=1; }
npx prettier --log-level warn --check "${page[@]}" || { echo "lint: run scripts/lint.sh --fix"; rc=1; }
if [ -n "$native" ] && ! clang-format --dry-run -Werror $native 2>/dev/null; then
  echo "lint: native code is not formatted: run scripts/lint.sh --fix"; rc=1
fi
exit $rc
