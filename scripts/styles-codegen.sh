#!/usr/bin/env bash
# Writes the generated style system (styled-system/: css, recipes, patterns, jsx) from panda.config.ts
# when it is missing or older than the theme. The build, the type check, the lint step and the unit
# tests import it.
set -euo pipefail
cd "$(dirname "$0")/.."
inputs=(panda.config.ts web/foundation/ui/theme package-lock.json)
if [ -f styled-system/.generated ] && [ -z "$(find "${inputs[@]}" -newer styled-system/.generated -print -quit)" ]; then
  exit 0
fi
npx panda codegen --silent
touch styled-system/.generated
