#include "host/atoms.h"

#include <array>
#include <iterator>

#include "host/tables.h"
#include "platform/morvane/core.h"
#include "platform/morvane/file_system.h"

namespace veltr {
namespace {

constexpr AtomName kNamedAtoms[] = {
    {&Atom_BBox, "BBox"},
    {&Atom_CF, "CF"},
    {&Atom_CFM, "CFM"},
    {&Atom_CryptFilter, "CryptFilter"},
    {&Atom_Filter, "Filter"},
    {&Atom_FlateDecode, "FlateDecode"},
    {&Atom_Form, "Form"},
    {&Atom_FRM, "FRM"},
    {&Atom_Matrix, "Matrix"},
    {&Atom_MicrosoftIRMServices, "MicrosoftIRMServices"},
    {&Atom_MicrosoftIRMVersion, "MicrosoftIRMVersion"},
    {&Atom_None, "None"},
    {&Atom_PublishingLicense, "PublishingLicense"},
    {&Atom_Resources, "Resources"},
    {&Atom_StmF, "StmF"},
    {&Atom_StrF, "StrF"},
    {&Atom_Subtype, "Subtype"},
    {&Atom_Type, "Type"},
    {&Atom_V, "V"},
    {&Atom_XObject, "XObject"},
};

// Keys and names of ISO 32000 that no code refers to yet. One that comes into use moves up.
// clang-format off
constexpr const char* kVocabulary[] = {
    "A", "AA", "AC", "Action", "ActualText", "AESV2", "AIS", "Alt", "Alternate", "Annot",
    "Annotation", "Annots", "AP", "Approved", "ArtBox", "AS", "Ascent", "ASCII85Decode",
    "ASCIIHexDecode", "AuthEvent", "Author", "AvgWidth", "B", "Background", "BaseEncoding",
    "BaseFont", "BC", "BE", "BG", "BitsPerComponent", "BleedBox", "BM", "Border", "Bounds", "BS",
    "Btn", "ByteRange", "C", "CA", "CalGray", "CalRGB", "CapHeight", "Caret", "Catalog",
    "CCITTFaxDecode", "Cert", "Ch", "Changes", "CharProcs", "CharSet", "CheckSum", "CIDFontType0",
    "CIDFontType2", "CIDSystemInfo", "CIDToGIDMap", "Circle", "CO", "Collection", "Color", "Colors",
    "ColorSpace", "Columns", "ContactInfo", "Contents", "Coords", "Count", "Courier",
    "CreationDate", "Creator", "CropBox", "Crypt", "CS", "D", "DA", "Data", "Date", "DCTDecode",
    "Decode", "DecodeParms", "Desc", "DescendantFonts", "Descent", "Dest", "Dests", "DeviceCMYK",
    "DeviceGray", "DeviceN", "DeviceRGB", "Differences", "DigestMethod", "DocMDP", "DocOpen",
    "DocTimeStamp", "Domain", "DR", "DS", "DSS", "DV", "DW", "EF", "EFF", "EFOpen", "EmbeddedFile",
    "EmbeddedFiles", "Encode", "Encoding", "Encrypt", "EncryptMetadata", "Exclude", "Extend",
    "Extends", "Extensions", "ExtGState", "F", "FDF", "Ff", "Field", "FieldMDP", "Fields",
    "FileAttachment", "Filespec", "First", "FirstChar", "Fit", "FitB", "FitH", "FitR", "FitV",
    "Flags", "Font", "FontBBox", "FontDescriptor", "FontFamily", "FontFile", "FontFile2",
    "FontFile3", "FontMatrix", "FontName", "FontWeight", "FormType", "FreeText", "FS", "FT",
    "Function", "Functions", "FunctionType", "GoTo", "GoToE", "GoToR", "Group", "H", "Height",
    "Helvetica", "Hide", "Highlight", "I", "IC", "ICCBased", "ID", "Identity", "IF", "Image",
    "ImageMask", "ImportData", "Include", "Index", "Indexed", "Info", "Ink", "InkList", "Intent",
    "Interpolate", "IRT", "ItalicAngle", "JavaScript", "JBIG2Decode", "JPXDecode", "JS", "K",
    "KeyUsage", "Keywords", "Kids", "L", "Lab", "Lang", "Last", "LastChar", "LastModified",
    "Launch", "Leading", "Legal", "LegalAttestation", "Length", "Length1", "Length2", "Length3",
    "Limits", "Line", "Link", "Location", "Lock", "LZWDecode", "M", "MacRomanEncoding", "Marked",
    "MarkInfo", "Mask", "MaxLen", "MaxWidth", "MD5", "MDP", "MediaBox", "Metadata", "MissingWidth",
    "MK", "ModDate", "Movie", "Msg", "N", "Name", "Named", "Names", "NeedAppearances",
    "NeedsRendering", "Next", "NM", "Nums", "O", "Obj", "ObjStm", "OC", "OCG", "OCGs", "OCMD",
    "OCProperties", "Off", "OID", "Open", "OpenAction", "Opt", "Order", "Ordering", "OS",
    "Outlines", "OutputIntents", "P", "Page", "PageLabels", "PageLayout", "PageMode", "Pages",
    "PaintType", "Params", "Parent", "ParentTree", "Pattern", "PatternType", "Perms", "PieceInfo",
    "Polygon", "PolyLine", "Popup", "Predictor", "Prev", "Print", "ProcSet", "Producer",
    "Prop_AuthTime", "Prop_AuthType", "Prop_Build", "Properties", "Q", "QuadPoints", "R", "Range",
    "RC", "Reason", "Reasons", "Recipients", "Rect", "Redact", "Reference", "Registry", "ResetForm",
    "RIPEMD160", "RoleMap", "Root", "Rotate", "RunLengthDecode", "RV", "S", "Screen", "Separation",
    "SHA1", "SHA256", "SHA384", "SHA512", "Shading", "ShadingType", "Sig", "SigFieldLock",
    "SigFlags", "Signature", "SigRef", "Size", "SMask", "Sound", "Square", "Squiggly", "Stamp",
    "Standard", "State", "StateModel", "StemH", "StemV", "StrikeOut", "StructElem", "StructParent",
    "StructParents", "StructTreeRoot", "SubFilter", "Subj", "Subject", "SubjectDN", "SubmitForm",
    "Supplement", "SV", "SVCert", "Symbol", "T", "Tabs", "Template", "Text", "Threads", "Thumb",
    "TimeStamp", "Title", "TM", "ToUnicode", "Trans", "TransformMethod", "TransformParams",
    "Trapped", "TrimBox", "TrueType", "TU", "Tx", "Type0", "Type1", "Type3", "U", "UF", "Underline",
    "UR", "UR3", "URI", "URL", "URLType", "UserUnit", "V2", "Version", "Vertices",
    "ViewerPreferences", "VRI", "W", "Watermark", "Widget", "Width", "Widths", "WinAnsiEncoding",
    "XFA", "XHeight", "XRef", "XRefStm", "XStep", "XYZ", "Yes", "YStep", "ZapfDingbats",
};
// clang-format on

QSAtom gVocabularyAtoms[std::size(kVocabulary)];

constexpr auto AtomNameTable = [] {
  std::array<AtomName, std::size(kNamedAtoms) + std::size(kVocabulary)> table{};
  size_t next = 0;
  for (const AtomName& entry : kNamedAtoms) table[next++] = entry;
  for (size_t i = 0; i < std::size(kVocabulary); ++i) {
    table[next++] = {&gVocabularyAtoms[i], kVocabulary[i]};
  }
  return table;
}();
static_assert(AtomNameTable.size() == 399);

}  // namespace

void InitAtomTable() {
  for (const AtomName& entry : AtomNameTable) AtomEntryResolve(entry);
}

QSAtom AtomOf(const char* name) { return gCoreHFT->atoms.FromString(name); }

bool IsFileSystemNamed(QSFileSystem fileSystem, const char* name) {
  return fileSystem && fileSystem->GetName && fileSystem->GetName(fileSystem) == AtomOf(name);
}

}  // namespace veltr
