/*
 * Declares one contact with a pupil's family and the table that stores such contacts. A row refers
 * by number to a pupil and, when they apply, to a medium, a staff member, a sent letter and an SMS
 * type. The table keeps a reference to each of the five tables concerned, and its queries return
 * row numbers rather than rows.
 */
#pragma once

#include "core/conteneurs/TableauxDynamiques.h"
#include "data/tables/references/XiClientServeur.h"

#include <QString>
#include <cstdint>

class TXiEleve;
class TXiLettreEnvoyee;
class TXiMedia;
class TXiPersonnel;
class TXiSMSType;

// A contact with a pupil's family, through a medium.
struct TypeCommunication {
    uint32_t Ident;
    uint32_t NumeroEleve; // never 0
    double Date;
    uint32_t NumeroMedia;         // 0: none
    uint32_t NumeroPersonnel;     // who made it; 0: none
    uint32_t NumeroLettreEnvoyee; // the sent letter it stands for; 0: none
    uint32_t NumeroSMSType;       // 0: none
    QString Interlocuteur;
    QString Commentaire;
    bool PublicationWeb;
};
// The date is a plain double in the row, so it is TAV_CHAMP_DATE that marks it as a date here.
TAV_INFO_TYPE_ENREGISTREMENT(TypeCommunication, TAV_CHAMP(Ident), TAV_CHAMP(NumeroEleve),
                             TAV_CHAMP_DATE(Date), TAV_CHAMP(NumeroMedia),
                             TAV_CHAMP(NumeroPersonnel), TAV_CHAMP(NumeroLettreEnvoyee),
                             TAV_CHAMP(NumeroSMSType), TAV_CHAMP(Interlocuteur),
                             TAV_CHAMP(Commentaire), TAV_CHAMP(PublicationWeb))

class TXiCommunication : public TXiClientServeur<TypeCommunication> {
    TAV_CLASSE_XI(TXiCommunication, TXiClientServeur_)
public:
    // The five tables are kept by reference, so they must outlive this one.
    TXiCommunication(TXiEleve &AEleves, TXiLettreEnvoyee &ALettres, TXiMedia &AMedias,
                     TXiPersonnel &APersonnels, TXiSMSType &ASMSTypes);
    void DeclarerReferencements() override;

    // By sent letter, then date.
    TCardinalDynArray CommunicationsDEleve(uint32_t AEleve) const;
    TCardinalDynArray CommunicationsDeLettreEnvoyee(uint32_t ALettre) const;
    TCardinalDynArray CommunicationsDeMedia(uint32_t AMedia) const;
    TCardinalDynArray CommunicationsDePersonnel(uint32_t APersonnel) const;

private:
    TXiEleve &FEleves;
    TXiLettreEnvoyee &FLettres;
    TXiMedia &FMedias;
    TXiPersonnel &FPersonnels;
    TXiSMSType &FSMSTypes;
    TIndexComparaison<TypeCommunication> *FIndexDate;
    TIndexComparaison<TypeCommunication> *FIndexEleveDate;
    // Serves CommunicationsDEleve, whose rows therefore come grouped by letter.
    TIndexComparaison<TypeCommunication> *FIndexEleveLettreDate;
    TIndexComparaison<TypeCommunication> *FIndexLettre;
    TIndexComparaison<TypeCommunication> *FIndexMedia;
    TIndexComparaison<TypeCommunication> *FIndexPersonnel;
    TIndexComparaison<TypeCommunication> *FIndexSMSType;
};
