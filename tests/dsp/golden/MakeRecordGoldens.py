#!/usr/bin/env python3
"""Builds the golden files of the DSP records' tests from the records' layout tables, independently
of the program: each file is laid out here byte by byte. Run it from this folder; the tests' MD5
constants come from md5sum over the files it writes."""
import struct

FF = 0xFF


def be16(v):
    return struct.pack('>H', v & 0xFFFF)


def be32(v):
    return struct.pack('>I', v & 0xFFFFFFFF)


def be64(v):
    return struct.pack('>Q', v)


def put(buf, offset, data):
    buf[offset:offset + len(data)] = data


def header(modules, audio, pins, intercore, logic, rate):
    h = bytearray(24)
    put(h, 0, be16(modules))
    put(h, 2, be16(audio))
    put(h, 4, be16(pins))
    # 6 IIR, 8 EQ, 10 band, 12 reserved: 0
    put(h, 14, be16(intercore))
    # 16 FIR (32-bit): 0
    put(h, 20, be16(logic))
    h[23] = rate
    return h


def core_block(size, hdr, words):
    block = bytearray([FF] * size)
    put(block, 0, hdr)
    pos = 24
    for w in words:
        put(block, pos, be16(w))
        pos += 2
    put(block, size - 4, be16(pos) + be16(0))
    return block


def hex16(b):
    return ('%02x %02x %02x %02x  %02x %02x %02x %02x    %02x %02x %02x %02x  %02x %02x %02x %02x' % tuple(b)).encode()


def dump(area, columns='bytes'):
    out = bytearray()
    for off in range(0, len(area), 16):
        b = area[off:off + 16]
        if columns == 'indent':
            out += b'        ' + hex16(b) + b'\r\n'
            continue
        out += b'%06d: ' % off + hex16(b)
        if columns == 'words':
            vals = struct.unpack('>iiii', bytes(b))
            out += b'     (%10d, %10d, %10d, %10d)' % vals
        elif columns == 'chars':
            out += b'     (' + bytes(b[:8]) + b' ' + bytes(b[8:]) + b')'
        else:
            out += b' '
        out += b'\r\n'
    return out


def crlf(text):
    return text.replace(b'\n', b'\r\n')


# ---- main family, two cores (see QuentaNetlistTest) ----
C = 2 * 8192
quenta = bytearray([FF] * (C + 0x106000))
put(quenta, 0, core_block(8192, header(3, 0x1234, 5, 6, 0x0102, 2), [0xABCD, 0x0001, 0x1002]))
put(quenta, 8192, core_block(8192, header(1, 4, 0, 2, 3, 1), [0x5555]))
for i, v in enumerate([10, 11, 10, 12]):
    put(quenta, C + 2 * i, be16(v))
for i, v in enumerate([1, 2, 3, 4]):
    put(quenta, C + 4096 + 2 * i, be16(v))
triggers = C + 8192
put(quenta, triggers + 5 * 256, bytes([2]) + be16(0x1234))
put(quenta, triggers + 63 * 256, bytes([7]) + be16(1))
text = b'/DSP/MIX/5/1/0/0/3:-12;/CTL/LOGIC/7/9/0/0/1:a;b:c\x00;/DSP/GAIN/2/1/1/0/0:0\r'
put(quenta, C + 24576, text)
quenta_data = bytes(quenta[:C + 24576 + len(text)])
open('QuentaNetlist2Cores.bin', 'wb').write(quenta_data)

logic = bytearray(768)
voltage = bytearray(768)
put(logic, 0, be64(0x0000000100000002) + be32(7))
put(logic, 63 * 12, be64(0xFFEEDDCCBBAA9988) + be32(0xDEADBEEF))
put(voltage, 12, be64(5) + be32(2))
open('QuentaNetworkTables.bin', 'wb').write(bytes(logic + voltage))

debug = bytearray()
debug += crlf(b'\n\n******** Perm ID Section *********** \n') + dump(quenta[C:C + 4096])
debug += crlf(b'\n\n******** Dynamic ID Section *********** \n') + dump(quenta[C + 4096:C + 8192])
debug += crlf(b'******** Action Trigger section *********** \n')
for n in range(64):
    debug += crlf(b'     * Channel : %d\n' % n)
    debug += dump(quenta[triggers + n * 256:triggers + (n + 1) * 256], 'indent')
debug += crlf(b'******** Parameter section *********** \n')
debug += crlf(b'/DSP/MIX/5/1/0/0/3 : -12\n/CTL/LOGIC/7/9/0/0/1 : a;b:c\n/DSP/GAIN/2/1/1/0/0 : 0\n')
open('QuentaParamDebug.txt', 'wb').write(bytes(debug))

core1 = quenta[8192:16384]
open('QuentaCoreDump1.txt', 'wb').write(b''.join(b'0x%02x%02x%02x%02x,\r\n' % tuple(core1[i:i + 4])
                                                 for i in range(0, 8192, 4)))

# ---- third family, one core (see VendralNetlistTest) ----
C = 8192
vendral = bytearray([FF] * (C + 0x106000))
put(vendral, 0, core_block(8192, header(2, 1, 0, 0, 0, 3), [0x0A0B]))
put(vendral, C, be16(4) + be16(5))
put(vendral, C + 4096, be16(0) + be16(1))
vtext = b'/DSP/GAIN/2/1/1/0/0:-6\r'
put(vendral, C + 24576, vtext)
open('VendralNetlist1Core.bin', 'wb').write(bytes(vendral[:C + 24576 + len(vtext)]))
json = (b'  {\n'
        b'    "resource":"Gain",\n'
        b'    "alias":"Main gain",\n'
        b'    "dsp string":"/DSP/GAIN/2/1/1/0/0",\n'
        b'    "target":"zdsp1",\n'
        b'    "default":"0",\n'
        b'    "min":"-80",\n'
        b'    "max":"12"\n'
        b'  },\n'
        b'  {\n'
        b'    "resource":"Mute",\n'
        b'    "alias":"Mute all",\n'
        b'    "dsp string":"/DSP/MUTE/3/1/0/0/0",\n'
        b'    "default":"0",\n'
        b'    "min":"0",\n'
        b'    "max":"1"\n'
        b'  }')
open('VendralParameters.json', 'wb').write(json)
open('VendralParamDebug.txt', 'wb').write(crlf(json + b'\n]\n'))

# ---- earlier family (see OstrelNetlistTest) ----
ostrel = bytearray([FF] * 65536)
put(ostrel, 0, core_block(4096, header(3, 8, 0, 0, 2, 1), [0x0102, 0x0304]))
tables = [(4096, [7, 9, 7]), (12288, [0, 1, 2]), (20480, [0, 0, 1]), (28672, [1, 2, 3])]
for start, values in tables:
    for i, v in enumerate(values):
        put(ostrel, start + 2 * i, be16(v))
put(ostrel, 36864, bytes([1, 2, 255]))
for i, v in enumerate([100, -1, 0x7FFFFFFF]):
    put(ostrel, 40960 + 4 * i, be32(v))
put(ostrel, 57344, b'GAIN\0\0\0\0' + b'MIX\0\0\0\0\0' + b'OTHERNAM')
for i, v in enumerate([7, 9, 7]):
    put(ostrel, 62464 + 2 * i, be16(v))
for i, v in enumerate([0, 1, 2]):
    put(ostrel, 63488 + 2 * i, be16(v))
open('OstrelNetlist.bin', 'wb').write(bytes(ostrel))

sections = [
    (b'******** Module Number Section *********** \n', 4096, 8192, 'bytes'),
    (b'\n\n******** Channel Number Section *********** \n', 12288, 8192, 'bytes'),
    (b'\n\n******** Aux Number Section *********** \n', 20480, 8192, 'bytes'),
    (b'\n\n******** Parameter Number Section *********** \n', 28672, 8192, 'bytes'),
    (b'\n\n******** Mod Type Section *********** \n', 36864, 4096, 'bytes'),
    (b'\n\n******** Default Value Section *********** \n', 40960, 16384, 'words'),
    (b'\n\n******** Module Name Section *********** \n', 57344, 4096, 'chars'),
    (b'\n\n******** Network Config Section *********** \n', 61440, 1024, 'bytes'),
    (b'\n\n******** Perm ID Section *********** \n', 62464, 1024, 'bytes'),
    (b'\n\n******** Dynamic ID Section *********** \n', 63488, 1024, 'bytes'),
]
odebug = bytearray()
for heading, start, size, columns in sections:
    odebug += crlf(heading) + dump(ostrel[start:start + size], columns)
open('OstrelParamDebug.txt', 'wb').write(bytes(odebug))

# ---- third-party control configurations (see ThirdPartyControlConfigTest) ----
def name33(s):
    b = s.encode()[:33]
    return b + bytes(33 - len(b))


def path64(s):
    b = s.encode()[:64]
    return b + bytes(64 - len(b))


qc = bytearray([FF] * 131072)
put(qc, 0, be16(2))
e = 2
put(qc, e, name33('Volume') + bytes([0x15, 2, 1]) + be32(10) + be32(-800) + be32(120) + path64('/DSP/GAIN/2/1/1/0/0'))
e = 2 + 128
long_path = '/DSP/' + 'P' * 70
put(qc, e, name33('A name of exactly thirty-three ch') + bytes([0, 0, 0]) + be32(1) + be32(0) + be32(1) +
    path64(long_path))
open('Quenta3rdParty.bin', 'wb').write(bytes(qc))

oc = bytearray([FF] * 8192)
oc[0] = 2
put(oc, 1, name33('Volume') + bytes([0x11, 0, 2]) + be32(100) + be32(-1000) + be32(1000) + be32(7) + be32(1) +
    be32(0) + be32(3))
put(oc, 65, name33('Mute') + bytes([1, 1, 0]) + be32(1) + be32(0) + be32(1) + be32(9) + be32(0) + be32(0) + be32(0))
open('Ostrel3rdParty.bin', 'wb').write(bytes(oc))
