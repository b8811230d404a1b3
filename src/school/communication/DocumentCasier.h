#pragma once

#include "core/conteneurs/EnsembleCardinal.h"
#include "core/conteneurs/TableauxDynamiques.h"
#include "core/dates/DateHeure.h"
#include "data/tables/references/XiClientServeur.h"
#include "school/communication/GenreDocumentCasier.h"
#include "school/suivi/LienExterne.h"
#include "school/types/GenreIndividuAuteur.h"

#include <QString>
#include <cstdint>

class TXiFichierExterne;
class TXiMatiere;
class TXiPersonnel;
class TXiPersonnelHistorique;
class TXiProfesseur;
class TXiProfesseurHistorique;

// A document deposited in the lockers: a teacher's or staff member's locker document, a
// teaching document or a shared one.
struct TypeDocumentCasier {
    uint32_t Ident;
    TDateTime Date; // of the deposit
    TypeGenreIndividuAuteur GenreDepositaire;
    uint32_t NumeroDepositaire; // in the table of GenreDepositaire; 0 allowed
    QString Memo;
    TypeLienExterne LienExterne;
    uint32_t NumeroMatiere; // of a teaching document; 0 for none
    TypeGenreDocumentCasier GenreDocument;
    bool Modifiable; // others may change it
    TypeGenreIndividuAuteur GenreModifiant;
    uint32_t NumeroModifiant; // the last who changed it; 0 allowed
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeDocumentCasier, TAV_CHAMP(Ident), TAV_CHAMP_DATE(Date),
                             TAV_CHAMP(GenreDepositaire), TAV_CHAMP(NumeroDepositaire),
                             TAV_CHAMP(Memo), TAV_CHAMP(LienExterne), TAV_CHAMP(NumeroMatiere),
                             TAV_CHAMP(GenreDocument), TAV_CHAMP(Modifiable),
                             TAV_CHAMP(GenreModifiant), TAV_CHAMP(NumeroModifiant))

class TXiDocumentCasier_Base : public TXiClientServeur<TypeDocumentCasier> {
    TAV_CLASSE_XI(TXiDocumentCasier_Base, TXiClientServeur_)
public:
    // The depositors' and modifiers' tables are reached through the authors' association.
    TXiDocumentCasier_Base(TXiFichierExterne &AFichiers, TXiMatiere &AMatieres,
                           TXiPersonnel &APersonnels, TXiPersonnelHistorique &APersonnelsHisto,
                           TXiProfesseur &AProfesseurs, TXiProfesseurHistorique &AProfesseursHisto);
    void DeclarerReferencements() override;

protected:
    TXiFichierExterne &FFichiers;
    TXiMatiere &FMatieres;
    TXiPersonnel &FPersonnels;
    TXiPersonnelHistorique &FPersonnelsHisto;
    TXiProfesseur &FProfesseurs;
    TXiProfesseurHistorique &FProfesseursHisto;
    TIndexComparaison<TypeDocumentCasier> *FIndexGenreDepositaireDate;
    TIndexComparaison<TypeDocumentCasier> *FIndexGenreDepositaireLibelle;
    TIndexComparaison<TypeDocumentCasier> *FIndexFichier;
    TIndexComparaison<TypeDocumentCasier> *FIndexMatiere;
    TIndexComparaison<TypeDocumentCasier> *FIndexDepositaire;
    TIndexComparaison<TypeDocumentCasier> *FIndexModifiant;
};

class TXiDocumentCasier : public TXiDocumentCasier_Base {
    TAV_CLASSE_XI(TXiDocumentCasier, TXiDocumentCasier_Base)
public:
    using TXiDocumentCasier_Base::TXiDocumentCasier_Base;

    // The administration, staff and teachers, present or former.
    static bool EstGenreDepositaireValide(TypeGenreIndividuAuteur AGenre);
    // Staff and teachers, present or former: the administration changes nothing by name.
    static bool EstGenreModifiantValide(TypeGenreIndividuAuteur AGenre);
    // The checked writes: a named depositor or modifier must be of an admitted genre. A
    // number 0 is not checked, so the default record, administration as modifier, passes.
    uint32_t Creer(const TypeDocumentCasier &ARecord);
    void Modifier(uint32_t ANumero, const TypeDocumentCasier &ARecord, bool ANotifier = true);

    // An existing document deposited by an individual who is not named (number 0); the
    // administration has no number.
    bool DepositaireSansNumero(uint32_t ADocument) const;
    TDateTime DateDocument(uint32_t ADocument) const;
    // GDC_DocCasier for a missing document.
    TypeGenreDocumentCasier GenreDocumentDe(uint32_t ADocument) const;
    uint32_t NumeroFichierExterneDe(uint32_t ADocument) const;
    TCardinalDynArray ListeDocuments(TypeGenreDocumentCasier AGenreDocument,
                                     TypeGenreIndividuAuteur AGenreDepositaire,
                                     uint32_t ADepositaire, uint32_t AMatiere,
                                     const QString &ALibellePublie) const;
    // By published label, then subject.
    TCardinalDynArray ListeDocumentsDeDepositaire(TypeGenreDocumentCasier AGenreDocument,
                                                  TypeGenreIndividuAuteur AGenreDepositaire,
                                                  uint32_t ADepositaire) const;
    // By depositor, published label, then subject.
    TCardinalDynArray ListeDocumentsDeGenre(TypeGenreDocumentCasier AGenreDocument) const;
    TCardinalDynArray ListeDeMatiere(uint32_t AMatiere) const;
    // Any document kind.
    TCardinalDynArray ListeDeDepositaire(uint32_t ADepositaire,
                                         TypeGenreIndividuAuteur AGenreDepositaire) const;
    TCardinalDynArray ListeDeModifiant(uint32_t AModifiant,
                                       TypeGenreIndividuAuteur AGenreModifiant) const;
    TypeEnsembleCardinal EnsembleDocumentsDeModifiant(TypeGenreDocumentCasier AGenreDocument,
                                                      TypeGenreIndividuAuteur AGenreModifiant,
                                                      uint32_t AModifiant) const;
};
