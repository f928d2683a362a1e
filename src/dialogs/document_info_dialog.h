// The dialog for a document's title, author and subject.
#pragma once

#include "platform/path.h"

#include <functional>
#include <string_view>

struct t_dateidokument;

// With `neuer_name` the file name can be edited and the dates and size are hidden. "Kennwort" is offered only with a
// `kennworteingabe`. OK writes back the fields that the user changed; if `info` is the current document's own, a change
// marks that document as changed.
bool oeffne_dateidoku(t_dateidokument& info, Pfad& name, std::string_view letzte_aenderung, bool neuer_name,
                      const std::function<void()>& kennworteingabe = {});
