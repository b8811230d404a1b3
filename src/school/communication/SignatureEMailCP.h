#pragma once

#include "core/conteneurs/TableauxDynamiques.h"
#include "data/tables/references/XiClientServeur.h"
#include "school/etablissement/FichierExterne.h"

#include <QString>
#include <cstdint>

// A user's e-mail signature, shared by the product family: a named text with an optional
// file, possibly his default, possibly shared, or standing for another user's shared one.
// The owner's genre is an Integer each product reads as its own; the members of the fields
// whose stored names begin with "_" end with "_" instead (a leading underscore before a
// capital is reserved in C++).
struct TypeSignatureEMailCP {
    uint32_t Ident;
    int32_t GenreProprietaire_;
    uint32_t NumeroProprietaire_;
    QString Libelle;
    QString Texte;
    uint32_t NumeroFichierExterne; // 0 when none
    bool EstDefaut;
    uint32_t DefautRef;    // the signature of this table it stands for, 0 for an own one
    int32_t NiveauPartage; // 1 or more: shared
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeSignatureEMailCP, TAV_CHAMP(Ident),
                             TAV_CHAMP_NOMME(GenreProprietaire_, "_GenreProprietaire"),
                             TAV_CHAMP_NOMME(NumeroProprietaire_, "_NumeroProprietaire"),
                             TAV_CHAMP(Libelle), TAV_CHAMP(Texte), TAV_CHAMP(NumeroFichierExterne),
                             TAV_CHAMP(EstDefaut), TAV_CHAMP(DefautRef), TAV_CHAMP(NiveauPartage))

class TXiSignatureEMailCP_Base : public TXiClientServeur<TypeSignatureEMailCP> {
    TAV_CLASSE_XI(TXiSignatureEMailCP_Base, TXiClientServeur_)
public:
    explicit TXiSignatureEMailCP_Base(TXiFichierExterne &AFichiers);

    // The owner's reference is the product's: the school layer declares it.
    void DeclarerReferencements() override;

protected:
    TXiFichierExterne &FFichiers;
    TIndexComparaison<TypeSignatureEMailCP> *FIndexProprietaireLibelle;
    TIndexComparaison<TypeSignatureEMailCP> *FIndexProprietaireDefautRefLibelle;
    TIndexComparaison<TypeSignatureEMailCP> *FIndexProprietaireEstDefaut;
    TIndexComparaison<TypeSignatureEMailCP> *FIndexNiveauPartage;
    TIndexComparaison<TypeSignatureEMailCP> *FIndexDefautRef;
    TIndexComparaison<TypeSignatureEMailCP> *FIndexLibelle;
    TIndexComparaison<TypeSignatureEMailCP> *FIndexFichierExterne;
};

class TXiSignatureEMailCP : public TXiSignatureEMailCP_Base {
    TAV_CLASSE_XI(TXiSignatureEMailCP, TXiSignatureEMailCP_Base)
public:
    using TXiSignatureEMailCP_Base::TXiSignatureEMailCP_Base;

    // The signatures standing for ASignature.
    TCardinalDynArray SignaturesReferencant(uint32_t ASignature) const;
    // The owner's own signatures (DefautRef 0), by name.
    TCardinalDynArray SignaturesDeProprietaire(int32_t AGenre, uint32_t ANumero) const;
    // The lowest-numbered of the owner's defaults, or the signature it stands for; one level
    // only, so a signature naming itself answers itself. 0 when none.
    uint32_t SignatureParDefaut(int32_t AGenre, uint32_t ANumero) const;
    // Sharing level 1 or more, ascending numbers.
    TCardinalDynArray SignaturesPartagees() const;
};
