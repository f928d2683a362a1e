// The document manager: lists, filters, describes and opens the documents of a folder.
#pragma once

void Dateimanager();
