// Prints "passed failed" from Vitest's JSON report; a test file that failed to load counts as one failure.
import { readFileSync } from 'node:fs';
const report = JSON.parse(readFileSync(process.argv[2], 'utf8'));
const broken = report.testResults.filter((f) => f.status === 'failed' && f.assertionResults.length === 0).length;
console.log(report.numPassedTests, report.numFailedTests + broken);
