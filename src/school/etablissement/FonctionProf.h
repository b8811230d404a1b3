#pragma once

#include "data/tables/index/EnsembleNumerosArticles.h"
#include "data/tables/references/XiClientServeur.h"
#include "school/etablissement/OrigineCreationFonctionProf.h"

#include <QString>
#include <cstdint>

// A function a teacher holds in the national files (teaching, management, supervision...).
struct TypeFonctionProf {
    uint32_t Ident;
    TypeOrigineCreationFonctionProf OrigineCreation;
    QString Libelle; // unique
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeFonctionProf, TAV_CHAMP(Ident), TAV_CHAMP(OrigineCreation),
                             TAV_CHAMP(Libelle))

class TXiFonctionProf_Base : public TXiClientServeur<TypeFonctionProf> {
    TAV_CLASSE_XI(TXiFonctionProf_Base, TXiClientServeur_)
public:
    TXiFonctionProf_Base();

protected:
    TIndexComparaison<TypeFonctionProf> *FIndexLibelle;
    // The predefined functions, one per origin.
    TIndexComparaison<TypeFonctionProf> *FIndexOrigine;
};

class TXiFonctionProf : public TXiFonctionProf_Base {
    TAV_CLASSE_XI(TXiFonctionProf, TXiFonctionProf_Base)
public:
    TXiFonctionProf() : FFonctionsProtegees(*this) {}

    // A protected function is neither modifiable nor deletable.
    bool EstModifiable(uint32_t ANumero) const override;
    bool EstSupprimable(uint32_t ANumero) const override;

    // Exact label; 0 when none.
    uint32_t NumeroFonctionDeLibelle(const QString &ALibelle) const;
    void AjouterFonctionProtegee(uint32_t AFonction) { FFonctionsProtegees.Add(AFonction); }
    bool EstFonctionProtegee(uint32_t AFonction) const {
        return FFonctionsProtegees.Contains(AFonction);
    }

private:
    // Follows rollbacks; emptied by Vider, and a deleted row leaves it.
    TEnsembleNumerosArticles FFonctionsProtegees;
};
