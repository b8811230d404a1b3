#pragma once

#include "core/conteneurs/TableauxDynamiques.h"
#include "core/socle/ClasseFinalisable.h"
#include "school/tables/Codage.h"
#include "school/types/OptionsGenerationMotDePasse.h"

#include <QString>
#include <QStringList>

#include <cstdint>

// The check of a password against the rules of a users base, one output per rule so that a
// frame can show each rule met or broken.
class TUtilitaireMotDePasse : public TClasseNonInstanciable {
public:
    // AChainesInterdites: the person's name and identifiers; AAncienMPD: the current
    // password, compared exactly. AMDPIdentique is reported whatever AInterdireMDPIdentique
    // says; AErrRepetitions is always false. Never raises.
    static bool VerifContrainte(int32_t ATailleMinMotDePasse,
                                TypeOptionsGenerationMotDePasse AOptionsGenerationMotDePasse,
                                const QString &AMotDePasse, const QStringList &AChainesInterdites,
                                bool AInterdireMDPIdentique, const QString &AAncienMPD,
                                TypesPwdChar &AErrTypesManquants, bool &AErrTropCourt,
                                bool &AErrRepetitions, bool &AErrChaines, bool &AMDPIdentique);
    // The minimum sizes the windows offer: 8, 10, 12.
    static TIntegerDynArray TaillesPossiblesMinMotDePasse();
};
