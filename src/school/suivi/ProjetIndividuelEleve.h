#pragma once

#include "core/conteneurs/TableauxDynamiques.h"
#include "core/dates/Times.h"
#include "data/tables/references/XiClientServeur.h"
#include "school/classes/Eleve.h"
#include "school/suivi/ProjetIndividuel.h"

#include <QString>
#include <cstdint>

// An arrangement given to a pupil over a period.
struct TypeProjetIndividuelEleve {
    uint32_t Ident;
    uint32_t NumeroEleve;            // with the arrangement, unique
    uint32_t NumeroProjetIndividuel; // never 0
    bool ConsultableEquipePeda;
    QString Commentaire;
    TDateTime DateDebut; // 0.0: no start
    TDateTime DateFin;   // 0.0: no end; the last day otherwise
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeProjetIndividuelEleve, TAV_CHAMP(Ident), TAV_CHAMP(NumeroEleve),
                             TAV_CHAMP(NumeroProjetIndividuel), TAV_CHAMP(ConsultableEquipePeda),
                             TAV_CHAMP(Commentaire), TAV_CHAMP_DATE(DateDebut),
                             TAV_CHAMP_DATE(DateFin))

class TXiProjetIndividuelEleve_Base : public TXiClientServeur<TypeProjetIndividuelEleve> {
    TAV_CLASSE_XI(TXiProjetIndividuelEleve_Base, TXiClientServeur_)
public:
    TXiProjetIndividuelEleve_Base(TXiEleve &AEleves, TXiProjetIndividuel &AProjets);
    void DeclarerReferencements() override;

protected:
    TXiEleve &FEleves;
    TXiProjetIndividuel &FProjets;
    TIndexComparaison<TypeProjetIndividuelEleve> *FIndexEleveProjet; // unique
    TIndexComparaison<TypeProjetIndividuelEleve> *FIndexProjet;
};

class TXiProjetIndividuelEleve : public TXiProjetIndividuelEleve_Base {
    TAV_CLASSE_XI(TXiProjetIndividuelEleve, TXiProjetIndividuelEleve_Base)
public:
    using TXiProjetIndividuelEleve_Base::TXiProjetIndividuelEleve_Base;

    uint32_t NumeroDeEleveEtProjet(uint32_t AEleve, uint32_t AProjet) const;
    TCardinalDynArray ProjetsDeEleve(uint32_t AEleve) const;
    TCardinalDynArray ElevesDeProjet(uint32_t AProjet) const;
    uint32_t GetNumeroEleve(uint32_t ANumero) const;
    uint32_t GetNumeroProjetIndividuel(uint32_t ANumero) const;
    bool EstConsultableEquipePeda(uint32_t ANumero) const;
    QString GetCommentaire(uint32_t ANumero) const;
    TDateTime GetDateDebut(uint32_t ANumero) const;
    TDateTime GetDateFin(uint32_t ANumero) const;
    // Applies today: not before a start, not after an end (the last day included). A
    // missing row has no dates and applies.
    bool EstEnCours(uint32_t ANumero) const;
    // Ascending.
    TCardinalDynArray ProjetsEnCoursDeEleve(uint32_t AEleve) const;
};
