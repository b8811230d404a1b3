/*
 * Gives the verifier access to the school base by forwarding each call to FBase, which is held by
 * reference and must outlive this object.
 */
#include "verify/base/BaseVerifieeVuz.h"

#include "school/base/BaseViVur.h"

#include "data/publication/PublisherBaseXi.h"
#include "data/tables/references/XiClientServeur.h"

TBaseXi *TBaseVerifieeVuz::BaseVerifiee() { return &FBase; }

int32_t TBaseVerifieeVuz::NombreTablesVerifiees() { return FBase.NombreTables(); }

TCustomXi *TBaseVerifieeVuz::TableVerifiee(int32_t AIndice) { return FBase.Tables(AIndice); }

TPublisher *TBaseVerifieeVuz::PublisherVerifie() { return &FBase.Publisher(); }
