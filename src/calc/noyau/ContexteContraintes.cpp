/*
 * Holds the settings of one evaluation, copies them into another context and prints the options as
 * text. Cloning builds an object from the grid, then fills it through CopierDans, which a derived
 * class extends with its own state. The two list helpers at the end stand apart from the context.
 */
#include "calc/noyau/ContexteContraintes.h"

#include "core/systeme/Path.h"

#include <algorithm>

using namespace Qt::StringLiterals;

TContexteContraintes::TContexteContraintes(const TypeInfoGrilleCalcul &AInfoBase)
    : InfoBase(AInfoBase) {}

// A derived class needs its own Cloner: this one makes a plain TContexteContraintes, which has
// room for the base fields alone.
std::unique_ptr<TContexteContraintes> TContexteContraintes::Cloner() const {
    auto c = std::make_unique<TContexteContraintes>(InfoBase);
    CopierDans(*c);
    return c;
}

void TContexteContraintes::CopierDans(TContexteContraintes &ACible) const {
    ACible.FDiagnosticsInactifs = FDiagnosticsInactifs;
    ACible.InfoBase = InfoBase;
    ACible.OptionsEvaluation = OptionsEvaluation;
    ACible.CoursAEvaluer = CoursAEvaluer;
    ACible.RessourceARemplacer = RessourceARemplacer;
    ACible.RessourceAEvaluer = RessourceAEvaluer;
    ACible.AvecCouleursPartielles = AvecCouleursPartielles;
}

void TContexteContraintes::SetDiagnosticsInactifs(const TypeDiagnostics &ADiagnostics) {
    FDiagnosticsInactifs = ADiagnostics - TypeDiagnostics{DiagOccupeCoursPrioritaire, DiagOccupe,
                                                          DiagOccupeVerrouilleDure, DiagHorsGrille};
}

QString TContexteContraintes::StrOptionsEvaluation() const {
    static const char16_t *const genres[] = {
        u"Professeur",  u"Groupe",    u"Classe",  u"PartieDivision", u"Salle",   u"Eleve",
        u"Responsable", u"Personnel", u"Matiere", u"Partition",      u"Materiel"};
    QString r = u"["_s;
    if (AvecOption(oeAvecMeilleurePlace)) r += u" avMP"_s;
    if (AvecOption(oeAvecSolutionEchec)) r += u" avSE"_s;
    if (AvecOption(oeAvecDiagnostic)) r += u" avDiag"_s;
    if (AvecOption(oeAvecPlaceUnique)) r += u" PU="_s + QString::number(CoursAEvaluer.PlaceUnique);
    if (AvecOption(oeAvecRessourceARemplacer)) {
        // The ordinal of the genre indexes the table, so the names must keep the order of the
        // enum; an ordinal of 11 or more prints an empty name.
        const size_t g = size_t(RessourceARemplacer.Genre);
        r += u" RR="_s + (g < std::size(genres) ? QString::fromUtf16(genres[g]) : QString()) +
             u"/"_s + QString::number(RessourceARemplacer.Numero);
    }
    return r + u" ]"_s;
}

uint32_t MinimumListe(const QList<uint32_t> &AListe) {
    // On an empty list min_element returns end(), which must not be dereferenced.
    if (AListe.isEmpty()) throw EArgumentException(u"Minimum d'une liste vide !"_s);
    return *std::min_element(AListe.begin(), AListe.end());
}

uint32_t MaximumListe(const QList<uint32_t> &AListe) {
    if (AListe.isEmpty()) throw EArgumentException(u"Maximum d'une liste vide !"_s);
    return *std::max_element(AListe.begin(), AListe.end());
}
