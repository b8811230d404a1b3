/*
 * Builds the service modality table by handing its class name to the shared template.
 */
#include "school/personnels/ModaliteService.h"

using namespace Qt::StringLiterals;

TXiModaliteService_Base::TXiModaliteService_Base() : TXiLibellePredefini(u"TXiModaliteService"_s) {}
