#pragma once

#include "core/conteneurs/EnsembleDe.h"
#include "core/serialisation/InfoType.h"
#include "core/socle/ClasseFinalisable.h"

#include <QString>
#include <cstdint>

// How a letter was sent. Ordinals are the stored values. (Another enumeration of this name
// belongs to the messages; this one is the sent letters'.)
enum TypeMediaMessage : uint8_t { MLE_Lettre, MLE_Courriel, MLE_Roviroz, MLE_PDF };
TAV_INFO_TYPE_ENUMERATION(TypeMediaMessage, u"MLE_Lettre", u"MLE_Courriel", u"MLE_Roviroz",
                          u"MLE_PDF")
// One byte.
using TypeMediaLettreEnvoyee = TEnsembleDe<TypeMediaMessage, MLE_Lettre, MLE_PDF>;
TAV_INFO_TYPE_ENSEMBLE(TypeMediaLettreEnvoyee, TypeMediaMessage, 0, 3)

class TUtilitaireMediaLettreEnvoyee : public TClasseNonInstanciable {
public:
    // The texts of the media of AMedias whose flag is set, in the order letter, PDF, e-mail,
    // postal service, joined by " et "; empty when none counts.
    static QString StrMediaLettreEnvoyee(const TypeMediaLettreEnvoyee &AMedias, bool ALettre,
                                         bool ACourriel, bool ARoviroz, bool APDF);
};
