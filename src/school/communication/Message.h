#pragma once

#include "core/conteneurs/TableauxDynamiques.h"
#include "core/dates/Times.h"
#include "data/tables/references/XiClientServeur.h"
#include "school/communication/ContexteMessage.h"
#include "school/communication/GenreMessage.h"
#include "school/communication/StatutMessage.h"
#include "school/types/GenreIndividuAuteur.h"

#include <QString>
#include <cstdint>

class TXiAlerte;
class TXiEleve;
class TXiInternetActualite;
class TXiMaitreDeStage;
class TXiPersonnel;
class TXiProfesseur;
class TXiResponsable;

// A message of the internal messaging: between users, to the school-life office or to the
// teachers and staff, or the broadcast of an alert. Who holds and reads it lies elsewhere.
struct TypeMessage {
    uint32_t Ident;
    TDateTime DateCreation;
    TDateTime DateEnvoi;
    QString Objet;
    QString Contenu;
    uint32_t NumeroEmetteur; // in the table of GenreEmetteur; 0 allowed
    TypeGenreIndividuAuteur GenreEmetteur;
    QString IPEmetteur;
    QString AliasDestinataires; // shown in place of the recipients
    TypeStatutMessage Statut;
    TypeGenreMessage Genre;
    uint32_t NumeroContexte; // in the table of Contexte; 0 allowed
    TypeContexteMessage Contexte;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeMessage, TAV_CHAMP(Ident), TAV_CHAMP_DATE(DateCreation),
                             TAV_CHAMP_DATE(DateEnvoi), TAV_CHAMP(Objet), TAV_CHAMP(Contenu),
                             TAV_CHAMP(NumeroEmetteur), TAV_CHAMP(GenreEmetteur),
                             TAV_CHAMP(IPEmetteur), TAV_CHAMP(AliasDestinataires),
                             TAV_CHAMP(Statut), TAV_CHAMP(Genre), TAV_CHAMP(NumeroContexte),
                             TAV_CHAMP(Contexte))

class TXiMessage_Base : public TXiClientServeur<TypeMessage> {
    TAV_CLASSE_XI(TXiMessage_Base, TXiClientServeur_)
public:
    // The sender's and the context's tables are reached through the base's genre
    // association; they are only kept.
    TXiMessage_Base(TXiAlerte &AAlertes, TXiEleve &AEleves, TXiInternetActualite &AActualites,
                    TXiMaitreDeStage &AMaitresDeStage, TXiPersonnel &APersonnels,
                    TXiProfesseur &AProfesseurs, TXiResponsable &AResponsables);
    void DeclarerReferencements() override;

protected:
    TXiAlerte &FAlertes;
    TXiEleve &FEleves;
    TXiInternetActualite &FActualites;
    TXiMaitreDeStage &FMaitresDeStage;
    TXiPersonnel &FPersonnels;
    TXiProfesseur &FProfesseurs;
    TXiResponsable &FResponsables;
    TIndexComparaison<TypeMessage> *FIndexEmetteur;
    TIndexComparaison<TypeMessage> *FIndexDateEnvoi; // latest first
    TIndexComparaison<TypeMessage> *FIndexContexte;
};

class TXiMessage : public TXiMessage_Base {
    TAV_CLASSE_XI(TXiMessage, TXiMessage_Base)
public:
    using TXiMessage_Base::TXiMessage_Base;

    TCardinalDynArray MessagesDeContexte(uint32_t AContexte, TypeContexteMessage AGenre) const;
    TCardinalDynArray MessagesDEmetteur(uint32_t AEmetteur, TypeGenreIndividuAuteur AGenre) const;
    // The readers below answer false, 0, GIA_Administratif, an empty text or a null date for
    // a missing message.
    bool EstContactOuAlerte(uint32_t ANumero) const;
    bool EstContactVS(uint32_t ANumero) const;
    bool EstContactEtab(uint32_t ANumero) const;
    // An alert's broadcast that names its alert.
    bool EstMessageDAlerte(uint32_t ANumero) const;
    bool EstBrouillon(uint32_t ANumero) const;
    uint32_t NumeroEmetteur(uint32_t ANumero) const;
    TypeGenreIndividuAuteur GenreEmetteur(uint32_t ANumero) const;
    QString IPEmetteur(uint32_t ANumero) const;
    TDateTime DateEnvoi(uint32_t ANumero) const;
    QString Contenu(uint32_t ANumero) const;
    uint32_t NumeroContexte(uint32_t ANumero) const;

private:
    TypeGenreMessage GenreOu(uint32_t ANumero, TypeGenreMessage ASiAbsent) const;
};
