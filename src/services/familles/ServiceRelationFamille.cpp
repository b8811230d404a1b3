/*
 * Keeps the rows that attach elements of several genres to sub-families, and describes to the
 * proxy layer how their numbers travel. Creer and Supprimer do the single operations and carry the
 * checks; the array methods run them through ParcourirTableau, so a bulk change obeys the same
 * rules as a single one. An element is designated by its number together with its genre, since the
 * number alone does not say which table it belongs to. These methods open no transaction
 * themselves.
 */
#include "services/familles/ServiceRelationFamille.h"

#include "services/socle/ResultatBase.h"
#include "services/socle/SerialisateursArticles.h"

#include "school/base/BaseViVur.h"
#include "school/familles/Famille.h"
#include "school/familles/RelationFamille.h"
#include "school/familles/SousFamille.h"

#include "data/tables/coeur/ResultatsBase.h"

#include "core/services/InfoServiceInvocableAuto.h"
#include "core/services/ProxyGeneriqueServiceInvocable.h"

#include <algorithm>

namespace {

// The table that labels the elements in a result; the memberships' own for a genre without one.
TXiClientServeur_ *ElementsDeGenre(TBaseViVur &ABase, TypeGenreFamille AGenre) {
    // The fallback keeps the returned table non-null for a genre that has no table of its own.
    TXiClientServeur_ *t = ABase.XiDeGenreFamille(AGenre);
    return t ? t : ABase.XiRelationFamille;
}

} // namespace

void TServiceRelationFamille::DefinirProxies() {
    TBaseViVur &base = *BaseViVur();
    TXiClientServeur_ *relations = base.XiRelationFamille;
    const auto info = InfoServiceInvocableAuto<IServiceRelationFamille>();
    LierNumerosArticle(*info, {"Creer"}, "ANumeroSousFamille", base.XiSousFamille);
    LierNumerosArticle(*info, {"Creer"}, "ANumeroCree", relations);
    LierNumerosArticle(*info, {"ModifierSurModele", "Supprimer"}, "ANumeroRelationFamille",
                       relations);
    // The model travels as a whole row of the memberships' table. The leading :: is needed: inside
    // the class, plain Creer would find the member function that creates a membership.
    info->GetMethodeDeNom(QStringLiteral("ModifierSurModele"))
        ->AffecterSerialisateurParametre(QStringLiteral("ARelationFamille"),
                                         ::Creer<TSerialisateurParametreArticle>(relations));
    LierNumerosArticle(*info, {"SupprimerTableau"}, "ATableauRelationsFamille.Elements", relations);
    for (const char *chemin :
         {"ANouveauxNumerosSousFamilles.Elements", "ANumerosSousFamillesALaisser.Elements"})
        LierNumerosArticle(*info, {"MettreAJourSousFamillesElements"}, chemin, base.XiSousFamille);
    // The elements travel as rows of the table their genre names.
    const auto coupler = [&](const char *AMethode, const char *AChemin, const char *AGenre) {
        TInfoMethodeServiceInvocable *m = info->GetMethodeDeNom(QString::fromLatin1(AMethode));
        m->AffecterSerialisateurParametre(
            QString::fromLatin1(AChemin),
            ::Creer<TSerialisateurNumeroEtGenreArticle>(
                base.Association().TablesDeGenre<TypeGenreFamille>()));
        // The number cannot be resolved without its genre, so the two parameters of the same call
        // are tied together by name. Renaming either one in the interface means changing these
        // strings too.
        m->AjouterCouplage(QString::fromLatin1(AChemin), QString::fromLatin1(AGenre));
    };
    coupler("Creer", "ANumeroElement", "AGenreFamilleElement");
    coupler("MettreAJourSousFamillesElements", "ANumerosElements.Elements", "AGenreElements");
    // Source and destination are both tied to the one genre parameter, so a copy stays within a
    // single genre.
    coupler("CopierArticles", "ANumeroElementSrc", "AGenreFamilleElement");
    coupler("CopierArticles", "ANumeroElementDest", "AGenreFamilleElement");
    AjouterProxy(::Creer<TProxyGeneriqueServiceInvocable>(info, TypesClientsServicesMetier, false));
}

void TServiceRelationFamille::Creer(uint32_t ANumeroSousFamille,
                                    TypeGenreFamille AGenreFamilleElement, uint32_t ANumeroElement,
                                    uint32_t &ANumeroCree) {
    // Zeroed before the checks, so the caller reads 0 if the creation is refused by an exception.
    ANumeroCree = 0;
    TBaseViVur &base = *BaseViVur();
    TypeRelationFamille r{};
    r.NumeroSousFamille = ANumeroSousFamille;
    r.NumeroElement = ANumeroElement;
    r.GenreFamilleElement = AGenreFamilleElement;
    // The family is derived from the sub-family and not asked of the caller, so the two numbers in
    // the row agree. If the sub-family is not found, NumeroFamille stays 0 and the family lookup
    // below is made with 0.
    if (const TypeSousFamille *s = base.XiSousFamille->Get(ANumeroSousFamille))
        r.NumeroFamille = s->NumeroFamille;
    const TypeFamille famille = base.XiFamille->GetExistant(r.NumeroFamille);
    // A family accepts a fixed set of genres. If it holds only genre A, attaching an element of
    // genre B throws here and no row is written.
    if (!famille.GenresFamille.Contient(AGenreFamilleElement))
        throw EResultat(CreerResultat<TResultatBaseModificationImpossible>());
    ANumeroCree = base.XiRelationFamille->Creer(r);
}

void TServiceRelationFamille::ModifierSurModele(uint32_t ANumeroRelationFamille,
                                                TypeRelationFamille &ARelationFamille) {
    TXiRelationFamille &relations = *BaseViVur()->XiRelationFamille;
    // The caller's identifier is overwritten with the stored one before the whole row is written,
    // so a model filled in by hand cannot change the row's identity.
    ARelationFamille.Ident = relations.GetExistant(ANumeroRelationFamille).Ident;
    relations.Modifier(ANumeroRelationFamille, ARelationFamille);
}

void TServiceRelationFamille::Supprimer(uint32_t ANumeroRelationFamille) {
    TXiRelationFamille &relations = *BaseViVur()->XiRelationFamille;
    // The check comes before the deletion, so a number it rejects does not reach the table's
    // Supprimer.
    relations.VerifierExistence(ANumeroRelationFamille);
    relations.Supprimer({ANumeroRelationFamille});
}

TPtr<IResultat>
TServiceRelationFamille::SupprimerTableau(std::span<const uint32_t> ATableauRelationsFamille,
                                          TypeOptionOperationTableau AOption) {
    // Each number goes through the single deletion and its existence check; AOption tells the
    // traversal how to treat a failure.
    return ParcourirTableau([&](uint32_t ANumero) { Supprimer(ANumero); }, ATableauRelationsFamille,
                            AOption, CreerResultatSuppressionTableauPartielle(false),
                            BaseViVur()->XiRelationFamille, false);
}

TPtr<IResultat> TServiceRelationFamille::MettreAJourSousFamillesElements(
    TypeGenreFamille AGenreElements, std::span<const uint32_t> ANumerosElements,
    std::span<const uint32_t> ANouveauxNumerosSousFamilles,
    std::span<const uint32_t> ANumerosSousFamillesALaisser, TypeOptionOperationTableau AOption) {
    TBaseViVur &base = *BaseViVur();
    TXiRelationFamille &relations = *base.XiRelationFamille;
    // A linear search, run once for each membership examined; an empty list leaves nothing in
    // place.
    const auto aLaisser = [&](uint32_t ASousFamille) {
        return std::find(ANumerosSousFamillesALaisser.begin(), ANumerosSousFamillesALaisser.end(),
                         ASousFamille) != ANumerosSousFamillesALaisser.end();
    };
    return ParcourirTableau(
        [&](uint32_t AElement) {
            // Only memberships of the given genre are looked at. With an element in sub-families
            // 3, 5 and 7, 5 to be left and 9 as the new one, the rows for 3 and 7 are deleted,
            // then one for 9 is created: the element ends in 5 and 9.
            for (const uint32_t r : relations.RelationsDeElement(AElement, AGenreElements))
                if (!aLaisser(relations.GetExistant(r).NumeroSousFamille)) Supprimer(r);
            for (const uint32_t s : ANouveauxNumerosSousFamilles) {
                uint32_t cree = 0;
                // The created number is dropped, as the result handed back has no place for it.
                // The genre check in Creer still applies to each pair of element and sub-family.
                Creer(s, AGenreElements, AElement, cree);
            }
        },
        ANumerosElements, AOption, CreerResultatModificationTableauPartielle(false),
        ElementsDeGenre(base, AGenreElements), false);
}

TPtr<IResultat> TServiceRelationFamille::CopierArticles(TypeGenreFamille AGenreFamilleElement,
                                                        uint32_t ANumeroElementSrc,
                                                        uint32_t ANumeroElementDest,
                                                        TypeOptionOperationTableau AOption) {
    TXiRelationFamille &relations = *BaseViVur()->XiRelationFamille;
    // The traversal runs over the source's membership rows, not over elements, which is why the
    // result is labelled with the memberships' table. A source in sub-families 3 and 5 gives two
    // calls to Creer for the destination; its existing memberships are not removed.
    return ParcourirTableau(
        [&](uint32_t ARelation) {
            uint32_t cree = 0;
            Creer(relations.GetExistant(ARelation).NumeroSousFamille, AGenreFamilleElement,
                  ANumeroElementDest, cree);
        },
        relations.RelationsDeElement(ANumeroElementSrc, AGenreFamilleElement), AOption,
        CreerResultatCreationTableauPartielle(false), &relations, false);
}
