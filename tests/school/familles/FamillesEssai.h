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

// A pupil of the shared test base's making, at that address.
inline uint32_t CreerEleveEssai(TBaseEcoleEssai &ABase, const QString &ANom,
                                const QString &APrenom = QStringLiteral("Léa"),
                                uint32_t ACoordonnees = 0) {
    const uint32_t n = ABase.CreerEleve(ANom, APrenom);
    if (ACoordonnees) {
        TypeEleve r = *ABase.XiEleve->Get(n);
        r.NumeroCoordonnees = ACoordonnees;
        ABase.XiEleve->Modifier(n, r);
    }
    return n;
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
