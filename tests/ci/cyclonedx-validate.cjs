// SPDX-License-Identifier: MIT
//
// node cyclonedx-validate.cjs FILE...: each file is a CycloneDX 1.5 document
// in JSON, as the CycloneDX library's strict validator reads it; prints what
// is wrong. The library comes from npm (setup.cyclonedx, NODE_PATH).
'use strict';
const fs = require('fs');
const { Validation } = require('@cyclonedx/cyclonedx-library');
const validator = new Validation.JsonStrictValidator('1.5');    // the version, as the library names it
(async () => {
    let failed = 0;
    for (const file of process.argv.slice(2)) {
        const errors = await validator.validate(fs.readFileSync(file, 'utf8'));
        if (errors !== null) {
            console.log(file + ': ' + JSON.stringify(errors));
            failed = 1;
        }
    }
    process.exit(failed);
})().catch((e) => { console.log(String(e)); process.exit(2); });
