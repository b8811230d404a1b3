#pragma once

#include "core/conteneurs/TableauxDynamiques.h"
#include "core/systeme/InformationApplication.h"
#include "data/tables/references/XiClientServeur.h"
#include "school/etablissement/FichierExterne.h"
#include "school/personnels/Personnel.h"
#include "school/professeurs/Professeur.h"
#include "school/suivi/LienExterne.h"
#include "school/types/GenreIndividuAuteur.h"

#include <QString>
#include <cstdint>

// A document an individual of the school keeps in the base, to attach to news contents,
// events, messages and work requests.
struct TypeDocJointEtablissement {
    uint32_t Ident;
    TypeLienExterne LienExterne;
    TypeGenreIndividuAuteur GenreProprietaire;
    uint32_t NumeroProprietaire; // in the table of GenreProprietaire; 0 allowed
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeDocJointEtablissement, TAV_CHAMP(Ident), TAV_CHAMP(LienExterne),
                             TAV_CHAMP(GenreProprietaire), TAV_CHAMP(NumeroProprietaire))

class TXiDocJointEtablissement_Base : public TXiClientServeur<TypeDocJointEtablissement> {
    TAV_CLASSE_XI(TXiDocJointEtablissement_Base, TXiClientServeur_)
public:
    // The owners' tables are reached through the authors' genre association.
    TXiDocJointEtablissement_Base(TXiFichierExterne &AFichiers, TXiPersonnel &APersonnels,
                                  TXiProfesseur &AProfesseurs);
    void DeclarerReferencements() override;

protected:
    TXiFichierExterne &FFichiers;
    TXiPersonnel &FPersonnels;
    TXiProfesseur &FProfesseurs;
    // Unique: owner genre and number, label, address.
    TIndexComparaison<TypeDocJointEtablissement> *FIndexProprietaire;
    TIndexComparaison<TypeDocJointEtablissement> *FIndexFichier;
};

class TXiDocJointEtablissement : public TXiDocJointEtablissement_Base {
    TAV_CLASSE_XI(TXiDocJointEtablissement, TXiDocJointEtablissement_Base)
public:
    using TXiDocJointEtablissement_Base::TXiDocJointEtablissement_Base;

    // Keeps the base's application information (nil when it offers none), which names the
    // owners' folders.
    void DefinirBase(TBaseXi *ABase) override;

    uint32_t NumeroDocument(TypeGenreIndividuAuteur AGenre, uint32_t AProprietaire,
                            const QString &ALibelle, const QString &AAdresse) const;
    TCardinalDynArray DocumentsDeProprietaire(uint32_t AProprietaire,
                                              TypeGenreIndividuAuteur AGenre) const;
    TCardinalDynArray DocumentsDeProprietaireEtLibelle(TypeGenreIndividuAuteur AGenre,
                                                       uint32_t AProprietaire,
                                                       const QString &ALibelle) const;
    // "<kind folder>\<Ident>\" for a teacher or a staff member (Ident 0 when the row is
    // gone), empty for any other kind. The folder is named in the language of the base's
    // country of distribution, French without the application information. The relative
    // path keeps "\": it is joined to a folder only by the external files.
    QString DossierDeProprietaire(TypeGenreIndividuAuteur AGenre, uint32_t AProprietaire) const;
    QString DossierDeDocument(uint32_t ANumero) const;
    QString LibelleDocument(uint32_t ANumero) const;
    bool EstUnFichier(uint32_t ANumero) const;
    // DJ_Fichier for a missing document.
    TypeNatureLienExterne NatureDocument(uint32_t ANumero) const;
    // An empty link for a missing document.
    TypeLienExterne LienExterne(uint32_t ANumero) const;

private:
    TPtr<IInformationApplication> FInformationApplication;
};

// The published labels of ADocuments, in order: the first non-empty text, then ",", a
// carriage return and each next label; trimmed at both ends of every character up to the
// space, so that an empty last label leaves only the comma.
QString LibellesDocumentsJoints(const TXiDocJointEtablissement &ADocuments,
                                const TCardinalDynArray &ANumeros);
