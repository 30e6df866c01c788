#include <algorithm>
#include <iterator>
#include <string>
#include <string_view>

#include "text/encoded_text_buffer.h"

namespace veltr {

using namespace encoded;

namespace {

struct Entity {
  std::u16string_view character;
  std::u16string_view name;
};

constexpr Entity kEntities[] = {
    {u"<", u"&lt;"}, {u">", u"&gt;"}, {u"&", u"&amp;"}, {u"'", u"&apos;"}, {u"\"", u"&quot;"},
};

using EntityForm = std::u16string_view Entity::*;

// In one pass, so that what has been written is never translated again.
Text* Translate(Text* text, EntityForm from, EntityForm to) {
  if (!text) return nullptr;
  const std::u16string source = FromBigEndian(Utf16Of(text));
  std::u16string result;
  for (std::u16string_view rest = source; !rest.empty();) {
    const Entity* entity = std::find_if(std::begin(kEntities), std::end(kEntities),
                                        [&](const Entity& e) { return rest.starts_with(e.*from); });
    const bool found = entity != std::end(kEntities);
    result += found ? entity->*to : rest.substr(0, 1);
    rest.remove_prefix(found ? (entity->*from).size() : 1);
  }
  return result == source ? text : SetValue(text, Encode(ToBigEndian(result), text->tag));
}

}  // namespace

Text* Text::EscapeXml(Text* text) { return Translate(text, &Entity::character, &Entity::name); }

Text* Text::UnescapeXml(Text* text) { return Translate(text, &Entity::name, &Entity::character); }

}  // namespace veltr
