// A table file reader written apart from the C++ one, for the reader benchmark to time against:
// node reference-decoder.js FILE prints the file as indented JSON, its compressed members
// inflated and decoded. It reads the AMF3 values table files hold (no dates, XML or vectors).
'use strict';
const fs = require('fs');
const zlib = require('zlib');

function decode(bytes) {
  let at = 0;
  const strings = [];
  const objects = [];
  const traits = [];

  function u29() {
    let value = 0;
    for (let i = 0; i < 3; i++) {
      const b = bytes[at++];
      if (b < 0x80) return (value << 7) | b;
      value = (value << 7) | (b & 0x7f);
    }
    return (value << 8) | bytes[at++];
  }

  function string() {
    const header = u29();
    if ((header & 1) === 0) return strings[header >> 1];
    const length = header >> 1;
    if (length === 0) return '';
    const text = bytes.toString('utf8', at, at + length);
    at += length;
    strings.push(text);
    return text;
  }

  function value() {
    const marker = bytes[at++];
    switch (marker) {
      case 0x00:
      case 0x01:
        return null;
      case 0x02:
        return false;
      case 0x03:
        return true;
      case 0x04: {
        const v = u29();
        return v & 0x10000000 ? v - 0x20000000 : v;
      }
      case 0x05: {
        const d = bytes.readDoubleBE(at);
        at += 8;
        return d;
      }
      case 0x06:
        return string();
      case 0x09:
        return array();
      case 0x0a:
        return object();
      case 0x0c: {
        const header = u29();
        if ((header & 1) === 0) return objects[header >> 1];
        const length = header >> 1;
        const data = bytes.subarray(at, at + length);
        at += length;
        objects.push(data);
        return data;
      }
      default:
        throw new Error('unsupported marker ' + marker + ' at ' + (at - 1));
    }
  }

  function array() {
    const header = u29();
    if ((header & 1) === 0) return objects[header >> 1];
    const dense = header >> 1;
    const index = objects.length;
    objects.push(null);
    const named = {};
    let anyNamed = false;
    for (let key = string(); key !== ''; key = string()) {
      named[key] = value();
      anyNamed = true;
    }
    if (!anyNamed) {
      const list = [];
      objects[index] = list;
      for (let i = 0; i < dense; i++) list.push(value());
      return list;
    }
    objects[index] = named;
    for (let i = 0; i < dense; i++) named[i] = value();
    return named;
  }

  function object() {
    const header = u29();
    if ((header & 1) === 0) return objects[header >> 1];
    let trait;
    if ((header & 2) === 0) {
      trait = traits[header >> 2];
    } else {
      trait = { dynamic: (header & 8) !== 0, names: [] };
      string();  // the class name
      for (let i = 0, n = header >> 4; i < n; i++) trait.names.push(string());
      traits.push(trait);
    }
    const result = {};
    objects.push(result);
    for (const name of trait.names) result[name] = value();
    if (trait.dynamic) {
      for (let key = string(); key !== ''; key = string()) result[key] = value();
    }
    return result;
  }

  return value();
}

const top = decode(fs.readFileSync(process.argv[2]));
for (const key of Object.keys(top)) {
  if (Buffer.isBuffer(top[key])) top[key] = decode(zlib.inflateSync(top[key]));
}
process.stdout.write(JSON.stringify(top, null, 2) + '\n');
