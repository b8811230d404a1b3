#pragma once

#include "core/conteneurs/TableauxDynamiques.h"
#include "core/dates/Times.h"
#include "data/tables/references/XiClientServeur.h"
#include "school/viescolaire/GenreAbsenceRetard.h"

#include <QString>
#include <cstdint>

class TXiAbsenceEleve;
class TXiAbsenceInternat;
class TXiAbsenceRepas;
class TXiLettreType;
class TXiMedia;
class TXiPersonnel;
class TXiRetard;
class TXiSMSType;

// One follow-up of a pupil's absence, lateness, missed meal or boarding absence: a letter,
// an SMS, a call, a meeting.
struct TypeSuiviAbsenceRetard {
    uint32_t Ident;
    TypeGenreAbsenceRetard GenreAbsenceRetard;
    uint32_t NumeroElement;    // in the table of the kind; never 0
    uint32_t NumeroLettreType; // 0: none
    uint32_t NumeroSMSType;    // 0: none
    QString Commentaire;
    bool PublicationWeb;
    uint32_t NumeroMedia;     // 0: none
    uint32_t NumeroPersonnel; // who made it; 0: none
    TDateTime Date;
    QString Interlocuteur; // the person spoken to
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeSuiviAbsenceRetard, TAV_CHAMP(Ident),
                             TAV_CHAMP(GenreAbsenceRetard), TAV_CHAMP(NumeroElement),
                             TAV_CHAMP(NumeroLettreType), TAV_CHAMP(NumeroSMSType),
                             TAV_CHAMP(Commentaire), TAV_CHAMP(PublicationWeb),
                             TAV_CHAMP(NumeroMedia), TAV_CHAMP(NumeroPersonnel),
                             TAV_CHAMP_DATE(Date), TAV_CHAMP(Interlocuteur))

class TXiSuiviAbsenceRetard_Base : public TXiClientServeur<TypeSuiviAbsenceRetard> {
    TAV_CLASSE_XI(TXiSuiviAbsenceRetard_Base, TXiClientServeur_)
public:
    // The followed elements are also reached through the genre association.
    TXiSuiviAbsenceRetard_Base(TXiAbsenceEleve &AAbsences, TXiAbsenceInternat &AAbsencesInternat,
                               TXiAbsenceRepas &AAbsencesRepas, TXiLettreType &ALettresTypes,
                               TXiMedia &AMedias, TXiPersonnel &APersonnels, TXiRetard &ARetards,
                               TXiSMSType &ASMSTypes);
    void DeclarerReferencements() override;

protected:
    TXiAbsenceEleve &FAbsences;
    TXiAbsenceInternat &FAbsencesInternat;
    TXiAbsenceRepas &FAbsencesRepas;
    TXiLettreType &FLettresTypes;
    TXiMedia &FMedias;
    TXiPersonnel &FPersonnels;
    TXiRetard &FRetards;
    TXiSMSType &FSMSTypes;
    using TIndex = TIndexComparaison<TypeSuiviAbsenceRetard>;
    TIndex *FIndexCle; // unique: kind, element, medium, templates, staff, date, person, comment
    TIndex *FIndexDate;
    TIndex *FIndexLettreType;
    TIndex *FIndexMedia;
    TIndex *FIndexPersonnel;
    TIndex *FIndexSMSType;
};

class TXiSuiviAbsenceRetard : public TXiSuiviAbsenceRetard_Base {
    TAV_CLASSE_XI(TXiSuiviAbsenceRetard, TXiSuiviAbsenceRetard_Base)
public:
    using TXiSuiviAbsenceRetard_Base::TXiSuiviAbsenceRetard_Base;

    // The arguments in the order of the unique key.
    uint32_t NumeroSuivi(TypeGenreAbsenceRetard AGenre, uint32_t AElement, uint32_t AMedia,
                         uint32_t ALettreType, uint32_t ASMSType, uint32_t APersonnel,
                         TDateTime ADate, const QString &AInterlocuteur,
                         const QString &ACommentaire) const;
    // By medium, templates, staff member, date.
    TCardinalDynArray SuivisDeElement(uint32_t AElement, TypeGenreAbsenceRetard AGenre) const;
    TCardinalDynArray SuivisDeLettreType(uint32_t ALettreType) const;
    TCardinalDynArray SuivisDeMedia(uint32_t AMedia) const;
    TCardinalDynArray SuivisDePersonnel(uint32_t APersonnel) const;
    TCardinalDynArray SuivisDeSMSType(uint32_t ASMSType) const;
    // Neither template nor medium: who made it, the comment and the person spoken to do not
    // count.
    static bool EstSuiviVide(const TypeSuiviAbsenceRetard &ARecord);
    bool ElementAvecSuiviSansMedia(uint32_t AElement, TypeGenreAbsenceRetard AGenre) const;
    // The settled flag of the followed element; false for a missing follow-up or kind.
    bool ElementDeSuiviRegle(uint32_t ASuivi) const;
    // The pupil of the followed element; 0 for a missing follow-up or kind.
    uint32_t EleveDeSuivi(uint32_t ASuivi) const;
};
