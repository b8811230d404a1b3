/*
 * Holds, per relation number, a vector of substitute resources by cycle, and prints it as text.
 * Writes and homogeneous reads first intersect the requested domain with the filter, whereas the
 * Vecteur accessors hand out the stored vector uncut. ToString joins the map with the base's
 * relation rows, and takes the names from the callbacks it is given. Without a base it returns an
 * empty text, while the other methods here work without one.
 */
#include "calc/contrats/SubstitutionRessources.h"

#include "school/base/BaseViVur.h"
#include "school/enseignements/RelationCoursRessource.h"
#include "school/types/GenreRessource.h"

#include "core/socle/ChaineRessource.h"
#include "core/socle/Format.h"

TAV_RESSOURCE(SubstitutionRessources, RS_Entree, "#%u = Cours %u %s : #%u (%s) --> #%u (%s) sur %s")
TAV_RESSOURCE(SubstitutionRessources, RS_GenreSansNom, "???")

TSubstitutionRessources::TSubstitutionRessources(TBaseViVur *ABase, TypeDomaine ADomaineFiltre)
    : FBase(ABase), FDomaineFiltre(ADomaineFiltre) {}

void TSubstitutionRessources::SetSubstitution(uint32_t ANumeroRelation, TypeDomaine ADomaine,
                                              uint32_t AValeur) {
    const TypeDomaine d(ADomaine.Valeur & FDomaineFiltre.Valeur);
    // Leaving before operator[] matters: QHash creates a missing entry on access, so an empty
    // intersection would otherwise add a vector to the dictionary.
    if (d.EstVide()) return;
    FVecteurs[ANumeroRelation].SetValeurs(d, AValeur);
}

uint32_t TSubstitutionRessources::GetSubstitution(uint32_t ANumeroRelation,
                                                  TypeDomaine ADomaine) const {
    const TypeDomaine d(ADomaine.Valeur & FDomaineFiltre.Valeur);
    const auto it = FVecteurs.constFind(ANumeroRelation);
    // A domain without any cycle left after the cut counts as no substitution, not as a mix of
    // values.
    if (it == FVecteurs.cend() || !(d.Valeur & TypeDomaine::MasqueCycles)) return 0;
    uint32_t valeur = 0;
    // With values 5 and 5 on the two cycles asked for, the answer is 5; with 5 and 8, or 5 and 0,
    // it is SubstitutionNonHomogene, so callers must test for that before using the result as a
    // resource number.
    return it->ValeurHomogene(d, valeur) ? valeur : SubstitutionNonHomogene;
}

const TVecteurCycleCardinal *TSubstitutionRessources::Vecteur(uint32_t ANumeroRelation) const {
    const auto it = FVecteurs.constFind(ANumeroRelation);
    return it == FVecteurs.cend() ? nullptr : &*it;
}

// The non-const find detaches a QHash shared with a copy made by Cloner, so a change through this
// pointer stays in this map.
TVecteurCycleCardinal *TSubstitutionRessources::Vecteur(uint32_t ANumeroRelation) {
    const auto it = FVecteurs.find(ANumeroRelation);
    return it == FVecteurs.end() ? nullptr : &*it;
}

QString TSubstitutionRessources::ToString(const TNommage &ANommage) const {
    QString r;
    TXiRelationCoursRessource *relations = FBase ? FBase->XiRelationCoursRessource : nullptr;
    if (!relations) return r;
    const auto nomGenre = [&](TypeGenreRessource AGenre) {
        const QString nom = ANommage.NomGenre ? ANommage.NomGenre(AGenre) : QString();
        return nom.isEmpty()
                   ? ChargerChaineRessourceTraduite(SubstitutionRessources_RS_GenreSansNom)
                   : nom;
    };
    const auto nomRessource = [&](TypeGenreRessource AGenre, uint32_t ANumero) {
        return ANommage.NomRessource ? ANommage.NomRessource(AGenre, ANumero) : QString();
    };
    // QHash has no defined order, so the order of the relations in the text is not fixed.
    for (auto it = FVecteurs.cbegin(); it != FVecteurs.cend(); ++it) {
        const uint32_t k = it.key();
        TypeRelationCoursRessource relation;
        if (!relations->Lire(k, relation)) continue;
        const auto ecrire = [&](TypeDomaine AE, uint32_t AS) {
            if (AS == 0) return;
            r += QLatin1Char('\n');
            r += Format(ChargerChaineRessourceTraduite(SubstitutionRessources_RS_Entree), k,
                        relation.NumeroCours, nomGenre(relation.GenreRessource),
                        relation.NumeroRessource,
                        nomRessource(relation.GenreRessource, relation.NumeroRessource), AS,
                        nomRessource(relation.GenreRessource, AS), AE.ToString());
        };
        // One value over the whole filter needs a single line, and none when it is 0, because
        // ecrire drops zeros.
        const uint32_t s = GetSubstitution(k, FDomaineFiltre);
        if (s != SubstitutionNonHomogene) {
            ecrire(FDomaineFiltre, s);
            continue;
        }
        // Groups cycles by value, adjacent or not. With cycles 1 to 4 holding 7, 9, 7, 0, the pass
        // at 1 writes 7 for {1, 3} and removes both from reste, 2 writes 9, 3 is skipped, and 4
        // writes nothing.
        TypeDomaine reste = FDomaineFiltre;
        for (uint32_t c = 1; c <= TVecteurCycleCardinal::NombreCycles; ++c) {
            if (!reste.Contient(c)) continue;
            const uint32_t valeur = it->GetValeur(uint8_t(c));
            const TypeDomaine e(it->OuEstEgal(valeur).Valeur & reste.Valeur);
            reste = TypeDomaine(reste.Valeur & ~e.Valeur);
            ecrire(e, valeur);
        }
    }
    return r;
}
