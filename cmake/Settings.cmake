# What belongs to a deployment. The values reach the code as "base/settings.h".
set(VELTR_FULL_CLIENT_ID "6f1d2c3a-58b4-4e07-9a61-0c7e5d3b2f10"
  CACHE STRING "OAuth client id of the full edition")
set(VELTR_READER_CLIENT_ID "b93e47d5-1a20-4c68-8f34-7d5a9e0c6b21"
  CACHE STRING "OAuth client id of the reader edition")
set(VELTR_FULL_REDIRECT_HOST "morvane.quarn.example"
  CACHE STRING "Host of the full edition's https redirect URI")
set(VELTR_READER_REDIRECT_HOST "reader.quarn.example"
  CACHE STRING "Host of the reader edition's https redirect URI")
set(VELTR_ASSET_ORIGIN "https://assets.quarn.example"
  CACHE STRING "Origin of the pages that mark the stages of a sign-in in the external browser")
set(VELTR_PDFX_NAMESPACE "http://ns.quarn.example/pdfx/1.3/"
  CACHE STRING "URI of the XMP schema that holds label metadata")
