/*
 * Turns class numbers into display texts. Names, remarks and the notation kind come straight from
 * the class record; principal teachers and constraints are first gathered by class and then worded
 * by the teacher texts, so both kinds of resource read alike. Nothing is cached, so each call
 * reads the tables again.
 */
#include "queries/structure/RequetesVisuClasse.h"

#include "school/types/GenreNotation.h"

QString TRequetesVisuClasse::StrNom(uint32_t AClasse) const {
    const TypeClasse *c = FClasses.Get(AClasse);
    return c ? c->Nom : QString();
}

QString TRequetesVisuClasse::StrNoms(std::span<const uint32_t> AClasses,
                                     const QString &ASeparateur) const {
    // Each number goes through StrNom, so a missing class counts as an empty name.
    return TDynArray::ChaineDesLibellesArticles<uint32_t>(
        AClasses, [this](uint32_t n) { return StrNom(n); }, ASeparateur, false);
}

QString TRequetesVisuClasse::StrInfos(uint32_t AClasse) const {
    const TypeClasse *c = FClasses.Get(AClasse);
    return c ? c->Infos : QString();
}

QString TRequetesVisuClasse::StrGenreNotation(uint32_t AClasse) const {
    const TypeClasse *c = FClasses.Get(AClasse);
    // A missing class takes the label of Aucun instead of an empty string.
    return LibelleGenreNotation(c ? c->GenreNotation : TypeGenreNotation::Aucun);
}

QString TRequetesVisuClasse::StrProfesseursPrincipaux(uint32_t AClasse, TypeModeNomEtPrenom AMode,
                                                      const QString &ASeparateur) const {
    // The span passed below only points into this array, so the array has to stay a named local
    // until the call returns.
    const TCardinalDynArray pp = FPP.ProfesseursPrincipauxDeClasse(AClasse);
    return FProfesseurs.StrNomsEtPrenomsTries(
        std::span<const uint32_t>(pp.constData(), size_t(pp.size())), AMode, ASeparateur);
}

QString TRequetesVisuClasse::StrProfesseursPrincipauxDeClasses(std::span<const uint32_t> AClasses,
                                                               TypeModeNomEtPrenom AMode,
                                                               const QString &ASeparateur) const {
    const QList<uint32_t> pp = FPP.ProfesseursPrincipauxDeClasses(AClasses).GetItems();
    return FProfesseurs.StrNomsEtPrenomsTries(
        std::span<const uint32_t>(pp.constData(), size_t(pp.size())), AMode, ASeparateur);
}

QString TRequetesVisuClasse::StrLibellesLongsMEF(uint32_t AClasse) const {
    QString r;
    // The separator depends on the text built so far, not on the position: "A", "", "B" give "A, ,
    // B", but "", "B" give "B".
    for (uint32_t m : FClassesMEF.MEFsDeLaClasse(AClasse)) {
        if (!r.isEmpty()) r += QStringLiteral(", ");
        r += FMEFs.GetLibelleLong(m);
    }
    return r;
}

// The class number goes directly to the constraints, with the resource kind telling it from
// another resource's number; the class record itself is not checked.
QString TRequetesVisuClasse::StrMaxHeures(uint32_t AClasse) const {
    return FProfesseurs.TexteMaxHeures(
        FContraintes.ContraintesDeRessource(TypeGenreRessource::Classe, AClasse));
}

QString TRequetesVisuClasse::StrMaxDemiJournees(uint32_t AClasse) const {
    // Called on the type, not on FProfesseurs, because this wording needs no teacher object.
    return TRequetesVisuProfesseur::TexteMaxDemiJournees(
        FContraintes.ContraintesDeRessource(TypeGenreRessource::Classe, AClasse));
}

QString TRequetesVisuClasse::StrJoursEcourtes(uint32_t AClasse) const {
    return FProfesseurs.TexteJoursEcourtes(
        FContraintes.ContraintesDeRessource(TypeGenreRessource::Classe, AClasse));
}
