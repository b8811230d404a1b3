#pragma once

// A small school for the pupil queries: a three-week year (Monday 3 to Friday 21 September
// 2018), classes 6A and 6B each halved by a partition (A1, A2 and B1, B2), a group G made of
// the whole of 6A and of B1, and five pupils:
// - Anne in 6A and A1 all year;
// - Bruno in 6A and A2 in week 1, then in 6B and B1 from Monday 10;
// - Chloé in 6B and B1 all year;
// - David in 6B and B2 in weeks 1 and 2, then in 6A and A2 from Monday 17;
// - Emma without any class.

#include "school/requetes/AnneeScolaireEssai.h"

#include "school/classes/Groupe.h"
#include "school/classes/PartieDeClasse.h"
#include "school/classes/Partition.h"
#include "school/classes/RelationRessourceEleve.h"
#include "school/cours/RelationGroupeComposante.h"
#include "school/types/GenreGenerationAutomatiquePartie.h"
#include "school/types/GenreRessource.h"

struct TElevesEssai : TAnneeScolaireEssai {
    uint32_t A = 0, B = 0, A1 = 0, A2 = 0, B1 = 0, B2 = 0, G = 0;
    uint32_t Anne = 0, Bruno = 0, Chloe = 0, David = 0, Emma = 0;
    TDateTime Debut = J(2018, 9, 3), Fin = J(2018, 9, 21);

    void SetUp() override {
        Annee(Debut, Fin);
        A = Base->CreerClasse(QStringLiteral("6A"));
        B = Base->CreerClasse(QStringLiteral("6B"));
        const uint32_t moitiesA = CreerPartition(A, GAPDedoublement);
        const uint32_t moitiesB = CreerPartition(B, GAPDedoublement);
        A1 = CreerPartie(A, moitiesA, QStringLiteral("A1"));
        A2 = CreerPartie(A, moitiesA, QStringLiteral("A2"));
        B1 = CreerPartie(B, moitiesB, QStringLiteral("B1"));
        B2 = CreerPartie(B, moitiesB, QStringLiteral("B2"));
        G = CreerGroupe(QStringLiteral("G"), {{TypeGenreRessource::Classe, A},
                                              {TypeGenreRessource::PartieDivision, B1}});
        Anne = Base->CreerEleve(QStringLiteral("Anne"));
        Bruno = Base->CreerEleve(QStringLiteral("Bruno"));
        Chloe = Base->CreerEleve(QStringLiteral("Chloé"));
        David = Base->CreerEleve(QStringLiteral("David"));
        Emma = Base->CreerEleve(QStringLiteral("Emma"));
        const TDateTime semaine2 = J(2018, 9, 10), semaine3 = J(2018, 9, 17);
        Dans(Anne, A, A1, Debut, Fin);
        Dans(Bruno, A, A2, Debut, semaine2 - 1);
        Dans(Bruno, B, B1, semaine2, Fin);
        Dans(Chloe, B, B1, Debut, Fin);
        Dans(David, B, B2, Debut, semaine3 - 1);
        Dans(David, A, A2, semaine3, Fin);
    }

    uint32_t CreerPartition(uint32_t AClasse, TypeGenreGenerationAutomatiquePartie AGenre,
                            bool AGaev = false) {
        TypePartition r;
        Base->XiPartition->ValeursParDefautDe(r);
        r.NumeroClasse = AClasse;
        r.Nom = QStringLiteral("Partition %1").arg(Base->XiPartition->NombreArticles());
        r.GenerationAutomatique = AGenre;
        r.Gaev = AGaev;
        return Base->XiPartition->Creer(r);
    }
    uint32_t CreerPartie(uint32_t AClasse, uint32_t APartition, const QString &ANom) {
        TypePartieDeClasse r;
        Base->XiPartieDeClasse->ValeursParDefautDe(r);
        r.NumeroClasse = AClasse;
        r.NumeroPartition = APartition;
        r.Nom = ANom;
        return Base->XiPartieDeClasse->Creer(r);
    }
    uint32_t CreerGroupe(const QString &ANom,
                         std::initializer_list<TypeGenreRessourceEtNumero> AComposantes) {
        TypeGroupe g;
        Base->XiGroupe->ValeursParDefautDe(g);
        g.NomTav = g.NomDorvane = ANom;
        const uint32_t n = Base->XiGroupe->Creer(g);
        for (const TypeGenreRessourceEtNumero &c : AComposantes)
            Base->XiRelationGroupeComposante->Creer(
                TypeRelationGroupeComposante{0, n, c.Numero, c.Genre});
        return n;
    }
    uint32_t Lier(uint32_t AEleve, TypeGenreRessource AGenre, uint32_t ARessource, TDateTime ADebut,
                  TDateTime AFin = DateInfinie) {
        TypeRelationRessourceEleve r;
        Base->XiRelationRessourceEleve->ValeursParDefautDe(r);
        r.GenreRessource = AGenre;
        r.NumeroRessource = ARessource;
        r.NumeroEleve = AEleve;
        r.DateDebut = ADebut;
        r.DateFin = AFin;
        return Base->XiRelationRessourceEleve->Creer(r);
    }
    // In the class and the part over the period.
    void Dans(uint32_t AEleve, uint32_t AClasse, uint32_t APartie, TDateTime ADebut,
              TDateTime AFin) {
        Lier(AEleve, TypeGenreRessource::Classe, AClasse, ADebut, AFin);
        Lier(AEleve, TypeGenreRessource::PartieDivision, APartie, ADebut, AFin);
    }
};
