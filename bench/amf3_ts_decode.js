// The other codec's side of bench/amf3_vs_js.sh: amf3-ts, installed by that script.
//   node amf3_ts_decode.js MODULE_DIR time FILE...   prints "FILE MICROSECONDS" a line, the median of
//                                                   many decodes after a warm-up, in this one process
//   node amf3_ts_decode.js MODULE_DIR json FILE      prints the file's value as JSON (the whole job:
//                                                   read, decode, write)
'use strict';
const fs = require('fs');
const path = require('path');
const { AMF3 } = require(path.join(process.argv[2], 'node_modules', 'amf3-ts'));
const mode = process.argv[3];
const files = process.argv.slice(4);

// amf3-ts reads an array of byte numbers; making it is not counted as decoding.
const bytesOf = (file) => Array.from(fs.readFileSync(file));

if (mode === 'json') {
  process.stdout.write(JSON.stringify(AMF3.parse(bytesOf(files[0])), null, 2) + '\n');
} else if (mode === 'time') {
  for (const file of files) {
    const bytes = bytesOf(file);
    for (let i = 0; i < 5; ++i) AMF3.parse(bytes.slice());
    const runs = [];
    const start = process.hrtime.bigint();
    while (runs.length < 20 || (runs.length < 100000 && process.hrtime.bigint() - start < 1000000000n)) {
      const input = bytes.slice(); // the reader may consume what it is given
      const t0 = process.hrtime.bigint();
      AMF3.parse(input);
      runs.push(Number(process.hrtime.bigint() - t0) / 1000);
    }
    runs.sort((a, b) => a - b);
    console.log(`${file} ${runs[Math.floor(runs.length / 2)].toFixed(2)}`);
  }
} else {
  console.error('usage: node amf3_ts_decode.js MODULE_DIR time FILE... | json FILE');
  process.exit(1);
}
