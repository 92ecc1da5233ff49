// Prints "tests failures skipped" from a JUnit XML file (CTest's --output-junit).
import { readFileSync } from 'node:fs';
const xml = readFileSync(process.argv[2], 'utf8');
const suite = xml.match(/<testsuite\b[^>]*>/)?.[0] ?? '';
const num = (name) => Number(suite.match(new RegExp(`\\b${name}="(\\d+)"`))?.[1] ?? 0);
console.log(num('tests'), num('failures') + num('errors'), num('skipped') + num('disabled'));
