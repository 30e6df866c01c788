#include "nox/forms.h"

#include <string>
#include <string_view>

#include "host/atoms.h"
#include "host/tables.h"
#include "nox/fixed_entries.h"
#include "platform/morvane/morv_support.h"
#include "strings/dual_string.h"

namespace veltr {
namespace {

constexpr bool kDirect = false;  // As the `indirect` argument.
constexpr int32_t kShortestCompressed = 301;
constexpr FixedRect kDefaultBBox = {
    .left = 0, .top = 100 * kFixedOne, .right = 100 * kFixedOne, .bottom = 0};

// `filter` is a name, an array of names, or the null object.
CNoxObj NewEncodedStream(CNoxDoc document, const char* bytes, uint32_t length, CNoxObj filter) {
  CNoxObj attributes;
  if (filter.GetType() != NoxType::kNull) {
    attributes = document.NewDict(2, kDirect);
    attributes.DictPut(Atom_Filter, filter);
  }
  const UniqueStream source(gMorvSupportHFT->streams.OpenMemory(bytes, length));
  return document.NewStream(CQSStream(source.get()), attributes, CNoxObj(), length,
                            /*encode=*/true, /*start=*/0);
}

std::string MatrixOperands(const FixedMatrix& matrix) {
  constexpr uint32_t kDecimals = 4;
  std::string operands;
  for (const QSFixed value : {matrix.a, matrix.b, matrix.c, matrix.d, matrix.e, matrix.f}) {
    char text[32];
    gMorvSupportHFT->fixed.ToText(value, text, sizeof(text), kDecimals);
    operands.append(operands.empty() ? "" : " ").append(text);
  }
  return operands;
}

}  // namespace

CNoxObj NewStreamOrString(CNoxDoc document, const char* bytes, uint32_t length,
                          uint32_t threshold) {
  if (length == 0) return {};
  if (length <= threshold) return document.NewString(bytes, length, kDirect, kNoxStringLiteral);
  const CNoxObj filters = document.NewArray(1, kDirect);
  filters.ArrayPut(0, document.NewName(Atom_FlateDecode, kDirect));
  return NewEncodedStream(document, bytes, length, filters);
}

CNoxObj NewFormStream(CNoxDoc document, const char* content, int32_t length, const FixedRect* bbox,
                      CNoxObj* resources, bool compress) {
  if (length < 1) length = DualStrLen(content);
  const CNoxObj filter = compress && length >= kShortestCompressed
                             ? document.NewName(Atom_FlateDecode, kDirect)
                             : CNoxObj();
  const CNoxObj stream = NewEncodedStream(document, content, length, filter);

  const CNoxObj dict = stream.StreamDict();
  WriteRectEntry(document, dict, Atom_BBox, bbox ? *bbox : kDefaultBBox);
  const CNoxObj newResources = document.NewDict(1, kDirect);
  dict.DictPut(Atom_Resources, newResources);
  if (resources) *resources = newResources;
  return stream;
}

CNoxObj NewFormStreamFromLines(CNoxDoc document, const char* const* lines, const FixedRect* bbox,
                               CNoxObj* resources, bool newlines, bool compress) {
  std::string content;
  for (; *lines && **lines; ++lines) {
    std::string_view line = DualStrView(*lines);
    // UTF-16 lines make one text, with one mark at its head.
    const bool wide = IsMarked(*lines);
    if (wide && !content.empty()) line.remove_prefix(kUtf16Mark.size());
    content += line;
    if (newlines) content.append(wide ? 1 : 0, '\0').append("\n");
  }
  return NewFormStream(document, content.c_str(), static_cast<int32_t>(content.size()), bbox,
                       resources, compress);
}

CNoxObj MakeFormXObject(CNoxObj stream, const FixedMatrix* matrix, const FixedRect* bbox,
                        bool inPlace) {
  if (stream.GetType() == NoxType::kNull) return stream;
  const CNoxDoc document(stream);
  const CNoxObj form =
      inPlace ? stream
              : CNoxObj(gNoxHFT->objects.Copy(stream.Handle(), document.Handle(), /*deep=*/true));

  const CNoxObj dict = form.StreamDict();
  dict.DictPut(Atom_Type, document.NewName(Atom_XObject, kDirect));
  dict.DictPut(Atom_Subtype, document.NewName(Atom_Form, kDirect));
  if (bbox) WriteRectEntry(document, dict, Atom_BBox, *bbox);
  if (matrix && !IsIdentity(*matrix)) {
    FixedMatrix combined;
    ReadMatrixEntry(dict, Atom_Matrix, &combined);
    gMorvSupportHFT->fixed.Concatenate(&combined, matrix, &combined);
    WriteMatrixEntry(document, dict, Atom_Matrix, combined);
  }
  return form;
}

CNoxObj NewFormWrapper(CNoxObj form, const FixedMatrix* matrix, const FixedRect* bbox) {
  const std::string content = matrix ? "q " + MatrixOperands(*matrix) + " cm /FRM Do Q" : "/FRM Do";
  CNoxObj resources;
  const CNoxObj wrapper =
      NewFormStream(CNoxDoc(form), content.c_str(), static_cast<int32_t>(content.size()), bbox,
                    &resources, /*compress=*/false);
  GetOrCreateDictEntry(resources, Atom_XObject, kDirect).DictPut(Atom_FRM, form);
  return wrapper;
}

}  // namespace veltr
