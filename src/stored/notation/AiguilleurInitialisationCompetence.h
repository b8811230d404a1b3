#pragma once

#include "core/objets/ObjetInterfacable.h"

#include <QString>

class TBaseXi;
class TNetBase;

// Whether a base's competence grids may be made from the shipped reference file: one per base,
// kept in the base's objects by class by whoever makes the base. The grids are made in a base
// without pillars, or in one of a version below 2017, whose framework is the old one.
class TAiguilleurInitialisationCompetence : public TObjetInterfacable {
    TAV_CLASSE(TAiguilleurInitialisationCompetence, TObjetInterfacable)
public:
    // ADossier: the folder of the reference file, with its trailing separator; empty: the
    // program's.
    explicit TAiguilleurInitialisationCompetence(TNetBase *ABaseStockee,
                                                 const QString &ADossier = QString());
    QString GetNomFichierXML() const;
    bool LaCreationDesGrillesEstAutorisee() const;
    // Forbids the grids whatever the base; false when made.
    bool Refus = false;

private:
    TNetBase *FBaseStockee;
    QString FDossier;
};

// The base's dispatcher, nil when it has none.
TAiguilleurInitialisationCompetence *AiguilleurInitialisationCompetence(const TBaseXi &ABase);
