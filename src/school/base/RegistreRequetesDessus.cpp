/*
 * Keeps two tables of factory pointers indexed directly by entry position, and checks them against
 * the entry lists of the base. Registrations write a slot, lookups read it, and the completeness
 * check walks the entry lists rather than the tables, so it must run after the registrations. All
 * callers share one instance.
 */
#include "school/base/RegistreRequetesDessus.h"

#include "core/socle/ChaineRessource.h"
#include "core/socle/Format.h"
#include "school/base/EntreesBase.h"

TAV_RESSOURCE(RegistreRequetesDessus, RS_SansFabrique,
              "Installation incorrecte : l'objet %s de la base n'a pas de fabrique.")

namespace {

int32_t NombreEntrees(TypeListeRequetesDessus AListe) {
    return int32_t(AListe == TypeListeRequetesDessus::Requetes ? EntreesRequetes().size()
                                                               : EntreesRequetesVisu().size());
}

} // namespace

TRegistreRequetesDessus &TRegistreRequetesDessus::Instance() {
    // Built on the first call, so a registration made during static initialisation already finds
    // its tables zeroed.
    static TRegistreRequetesDessus registre;
    return registre;
}

void TRegistreRequetesDessus::Enregistrer(TypeListeRequetesDessus AListe, int32_t APosition,
                                          TFabriqueDessus AFabrique) {
    // Slot 0 stays unused, so with TailleMax at 256 the last usable position is 255, even for a
    // longer list. The test precedes the write: a refused call changes nothing.
    if (APosition < 1 || APosition > NombreEntrees(AListe) || APosition >= TailleMax)
        LeverErreurEtendue();
    auto &liste = AListe == TypeListeRequetesDessus::Requetes ? FRequetes : FRequetesVisu;
    liste[size_t(APosition)] = AFabrique;
}

void TRegistreRequetesDessus::Retirer(TypeListeRequetesDessus AListe, int32_t APosition) {
    // Shares the range check, so a bad position raises here too; clearing an empty slot has no
    // effect.
    Enregistrer(AListe, APosition, nullptr);
}

TFabriqueDessus TRegistreRequetesDessus::Fabrique(TypeListeRequetesDessus AListe,
                                                  int32_t APosition) const {
    // The list's length needs no test: Enregistrer refuses positions beyond it, so those slots
    // still hold their initial null.
    if (APosition < 1 || APosition >= TailleMax) return nullptr;
    return Liste(AListe)[size_t(APosition)];
}

QStringList TRegistreRequetesDessus::EntreesSansFabrique() const {
    QStringList r;
    const struct {
        TypeListeRequetesDessus liste;
        std::span<const TEntreeBase> entrees;
        const char16_t *nom;
    } listes[] = {
        {TypeListeRequetesDessus::Requetes, EntreesRequetes(), u"ListeRequetes.h"},
        {TypeListeRequetesDessus::RequetesVisu, EntreesRequetesVisu(), u"ListeRequetesVisu.h"}};
    // Entries of another genre are skipped, with or without a factory.
    for (const auto &l : listes)
        for (const TEntreeBase &e : l.entrees)
            if (e.Genre == TypeGenreEntreeBase::Dessus && !Fabrique(l.liste, e.Position))
                r << QString::fromUtf16(l.nom) + QStringLiteral(": ") +
                         QString::number(e.Position) + u' ' + e.Nom;
    return r;
}

void TRegistreRequetesDessus::VerifierCompletude() const {
    const QStringList manquantes = EntreesSansFabrique();
    if (!manquantes.isEmpty())
        throw ERequetesDessusSansFabrique(
            Format(ChargerChaineRessourceTraduite(RegistreRequetesDessus_RS_SansFabrique),
                   manquantes.first()));
}
