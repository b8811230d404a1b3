#pragma once

// The teacher service's creation in a test base: the teacher's logins and constraints made as
// the school tests make them, then the teacher from the model.

#include "stored/contrats/CreationProfesseur.h"

#include "school/BaseEcoleEssai.h"

#include "core/objets/ObjetInterfacable.h"

class TCreationProfesseurEssai : public TObjetInterfacable, public ICreationProfesseur {
    TAV_INTERFACES(TCreationProfesseurEssai, TObjetInterfacable, ICreationProfesseur)
public:
    explicit TCreationProfesseurEssai(TBaseEcoleEssai *ABase)
        : TObjetInterfacable(true), FBase(ABase) {}
    int32_t Creations = 0;

    uint32_t CreerSurModele(const TypeProfesseur &AProfesseur) override {
        TypeProfesseur p = AProfesseur;
        const TypeProfesseur propres = FBase->NouveauProfesseur(p.Nom, p.Prenom);
        p.NumeroAuthentifiant = propres.NumeroAuthentifiant;
        p.NumeroAuthentifiantENT = propres.NumeroAuthentifiantENT;
        p.NumeroAuthentifiantVelmar = propres.NumeroAuthentifiantVelmar;
        p.NumeroContraintes = propres.NumeroContraintes;
        ++Creations;
        return FBase->XiProfesseur->Creer(p);
    }

private:
    TBaseEcoleEssai *FBase;
};
