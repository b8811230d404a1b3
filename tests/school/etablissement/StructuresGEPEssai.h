/*
 * Creates linked rows in a test base with one call each, filling in the references and leaving the
 * caller only the values a test cares about. Each creating method returns the number of its new
 * row, which can be passed on to the next: a division's number goes to a pupil, a new
 * establishment base's number to a division or teacher. Nothing is cached, so the main
 * establishment base and the initial contract are looked up at each call that needs them.
 */
#pragma once

// Rows of the national copy for the tests: divisions, groups, pupils, teachers, subjects,
// modalities and disciplines of the main establishment base unless told otherwise.

#include "school/BaseEcoleEssai.h"

#include "school/cours/ModaliteGEP.h"
#include "school/eleves/EleveGEP.h"
#include "school/enseignements/MatiereGEP.h"
#include "school/etablissement/Contrat.h"
#include "school/etablissement/DivisionGEP.h"
#include "school/etablissement/Etablissement.h"
#include "school/etablissement/EtablissementBase.h"
#include "school/etablissement/GroupeGEP.h"
#include "school/etablissement/ProfesseurGEP.h"
#include "school/personnels/DisciplineGEP.h"

#include <QString>

#include <cstdint>

struct TStructuresGEPEssai {
    // Held by reference and not owned: the base must outlive this object.
    TBaseEcoleEssai &Base;

    // The number of an establishment base row, not of the establishment it belongs to.
    uint32_t Etablissement() const {
        return Base.XiEtablissementBase->NumeroEtablissementBasePrincipal();
    }
    // A secondary establishment base of a new establishment.
    uint32_t NouvelEtablissementBase(const QString &ANom = QStringLiteral("Annexe")) {
        // The establishment is created first because the base row stores its number. The number
        // returned is that of the base row, the one AEtablissement expects elsewhere.
        TypeEtablissement etablissement{};
        etablissement.Nom = ANom;
        TypeEtablissementBase r;
        Base.XiEtablissementBase->ValeursParDefautDe(r);
        r.NumeroEtablissement = Base.XiEtablissement->Creer(etablissement);
        r.Rang = Et_Secondaire;
        return Base.XiEtablissementBase->Creer(r);
    }
    uint32_t Division(const QString &ANom, bool APartie = false, uint32_t AEffectif = 0,
                      uint32_t AEtablissement = 0) {
        TypeDivisionGEP r{};
        r.Nom = ANom;
        r.Partie = APartie;
        r.Effectif = AEffectif;
        // 0 stands for the main establishment base, so a call giving just a name creates the
        // division there.
        r.NumeroEtablissementBase = AEtablissement ? AEtablissement : Etablissement();
        r.NumeroContrat = Base.XiContrat->NumeroContratInitial();
        return Base.XiDivisionGEP->Creer(r);
    }
    uint32_t Groupe(const QString &ANom) {
        TypeGroupeGEP r{};
        r.Nom = ANom;
        r.NumeroEtablissementBase = Etablissement();
        r.NumeroContrat = Base.XiContrat->NumeroContratInitial();
        return Base.XiGroupeGEP->Creer(r);
    }
    uint32_t Matiere(const QString &ACode) {
        TypeMatiereGEP r{};
        r.CodeSTS = ACode;
        r.CodeGestion = ACode;
        r.Libelle = ACode;
        r.NumeroEtablissementBase = Etablissement();
        return Base.XiMatiereGEP->Creer(r);
    }
    uint32_t Modalite(const QString &ACode) {
        return Base.XiModaliteGEP->Creer(TypeModaliteGEP{0, ACode, false, false});
    }
    uint32_t Discipline(const QString &ANom) {
        return Base.XiDisciplineGEP->Creer(TypeDisciplineGEP{0, ANom, ANom});
    }
    // ANom serves as both the name and the individual's number, so two calls with the same name
    // describe the same individual.
    uint32_t Professeur(const QString &ANom, uint32_t ASexe = 1, uint32_t AEtablissement = 0) {
        TypeProfesseurGEP r;
        Base.XiProfesseurGEP->ValeursParDefautDe(r);
        r.NumeroIndividu = ANom;
        r.Nom = ANom;
        r.Sexe = ASexe;
        r.NumeroEtablissementBase = AEtablissement ? AEtablissement : Etablissement();
        return Base.XiProfesseurGEP->Creer(r);
    }
    // The pupil is attached to the main establishment base whatever ADivision is, even if that
    // division was created in a secondary one.
    uint32_t Eleve(const QString &ANom, uint32_t ADivision, TDateTime ASortie = 0) {
        TypeEleveGEP r;
        Base.XiEleveGEP->ValeursParDefautDe(r);
        r.Nom = ANom;
        r.NumeroDansEtablissement = ANom;
        r.NumeroDivision = ADivision;
        r.DateSortieEtablissement = ASortie;
        r.NumeroEtablissementBase = Etablissement();
        return Base.XiEleveGEP->Creer(r);
    }
};
