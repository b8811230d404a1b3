#pragma once

// Pupils for the tests of the tables that hang on a pupil.

#include "school/BaseEcoleEssai.h"
#include "school/classes/Eleve.h"

#include <QString>
#include <QUuid>
#include <cstdint>

// A pupil of the table's defaults named ANom, over a login of its own.
inline uint32_t CreerEleveEssai(TBaseEcoleEssai &ABase, const QString &ANom,
                                const QString &APrenom = QStringLiteral("Léa")) {
    TypeEleve r;
    ABase.XiEleve->ValeursParDefautDe(r);
    r.Nom = ANom;
    r.Prenom = APrenom;
    r.InfoNaissance.Date = 40000;
    r.NumeroAuthentifiant = ABase.CreerAuthentifiant(QUuid::createUuid().toString());
    r.NumeroAuthentifiantENT = r.NumeroAuthentifiant;
    return ABase.XiEleve->Creer(r);
}
