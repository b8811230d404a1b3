#pragma once

// Rows the families tests make over the shared test base: pupils, teachers and guardians as
// the services would make them.

#include "school/BaseEcoleEssai.h"

#include "school/classes/Eleve.h"
#include "school/familles/Responsable.h"
#include "school/professeurs/Professeur.h"

#include <QString>
#include <QUuid>
#include <cstdint>

// A pupil of the table's defaults with that name, over a login of its own.
inline uint32_t CreerEleveEssai(TBaseEcoleEssai &ABase, const QString &ANom,
                                const QString &APrenom = QStringLiteral("Léa"),
                                uint32_t ACoordonnees = 0) {
    TypeEleve r;
    ABase.XiEleve->ValeursParDefautDe(r);
    r.Nom = ANom;
    r.Prenom = APrenom;
    r.InfoNaissance.Date = 40000;
    r.NumeroCoordonnees = ACoordonnees;
    r.NumeroAuthentifiant = r.NumeroAuthentifiantENT =
        ABase.CreerAuthentifiant(QUuid::createUuid().toString());
    return ABase.XiEleve->Creer(r);
}

inline uint32_t CreerProfesseurEssai(TBaseEcoleEssai &ABase, const QString &ANom) {
    return ABase.XiProfesseur->Creer(ABase.NouveauProfesseur(ANom, QStringLiteral("Paul")));
}

// A guardian of the table's defaults with that name, over logins of its own.
inline uint32_t CreerResponsableEssai(TBaseEcoleEssai &ABase, const QString &ANom,
                                      uint32_t ACoordonnees = 0) {
    TypeResponsable r;
    ABase.XiResponsable->ValeursParDefautDe(r);
    r.Nom = ANom;
    r.NumeroCoordonnees = ACoordonnees;
    r.NumeroAuthentifiant = ABase.CreerAuthentifiant(QUuid::createUuid().toString());
    r.NumeroAuthentifiantENT = ABase.CreerAuthentifiant(QUuid::createUuid().toString());
    return ABase.XiResponsable->Creer(r);
}
