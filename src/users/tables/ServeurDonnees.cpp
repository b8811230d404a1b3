/*
 * Indexes the data servers by GUID, system name and published name, supplies default values and
 * keeps track of the current server. The current server lives in one of two cells, chosen by
 * FAvecServeurCourant, so it is read and written through the accessor pair. The deletion check
 * relies on that same accessor.
 */
#include "users/tables/ServeurDonnees.h"

#include "school/tables/TableEcole.h"

#include <algorithm>
#include <iterator>

using namespace Qt::StringLiterals;

namespace {
// Any number of servers may have an empty published name, because those stay out of the index; two
// servers with the same non-empty name would clash.
TypeModeIndexation ModeNomPublie(const TypeServeurDonnees &AServeur) {
    return AServeur.NomPublie.isEmpty() ? TypeModeIndexation::modeNonIndexe
                                        : TypeModeIndexation::modeUnique;
}
} // namespace

TXiServeurDonnees_Base::TXiServeurDonnees_Base() : TXiClientServeur(u"TXiServeurDonnees"_s) {
    FIndexGUID = CreerIndex(true, {u"GUID"_s});
    FIndexNomSysteme = CreerIndex(true, {u"NomSysteme"_s});
    FIndexNomPublie =
        CreerIndexAvecMode(AdapterModeIndex<TypeServeurDonnees>(&ModeNomPublie), {u"NomPublie"_s});
}

bool TXiServeurDonnees::EstSupprimable(uint32_t ANumero) const {
    // Number 0 is exempt from the comparison because the current server is also 0 when unset; the
    // base class alone decides for it.
    return TXiServeurDonnees_Base::EstSupprimable(ANumero) &&
           (ANumero == 0 || ANumero != GetNumeroServeurDonneesCourant());
}

void TXiServeurDonnees::ValeursParDefautDe(TypeServeurDonnees &ARecord) const {
    // Clearing comes first, since it would wipe the values set below.
    ViderArticle(&ARecord);
    std::fill(std::begin(ARecord.NbLimiteJetons), std::end(ARecord.NbLimiteJetons), 65535);
    std::fill(std::begin(ARecord.NbJetonsReserves), std::end(ARecord.NbJetonsReserves), 0);
    ARecord.Synchronise = true;
}

void TXiServeurDonnees::Vider() {
    TXiServeurDonnees_Base::Vider();
    FCourantLibre = 0;
}

uint32_t TXiServeurDonnees::GetNumeroServeurDonneesCourant() const {
    // Changing the flag does not copy the number from one cell to the other, so the flag should be
    // set before the current server is.
    return FAvecServeurCourant ? FCourantSuivi.Valeur() : FCourantLibre;
}

void TXiServeurDonnees::SetNumeroServeurDonneesCourant(uint32_t ANumero) {
    if (FAvecServeurCourant)
        FCourantSuivi = ANumero;
    else
        FCourantLibre = ANumero;
}

uint32_t TXiServeurDonnees::NumeroServeurDeGUID(const QString &AGUID) const {
    return NumeroDeChamp(*FIndexGUID, &TypeServeurDonnees::GUID, AGUID);
}

uint32_t TXiServeurDonnees::NumeroServeurDeNomSysteme(const QString &ANom) const {
    return NumeroDeChamp(*FIndexNomSysteme, &TypeServeurDonnees::NomSysteme, ANom);
}

uint32_t TXiServeurDonnees::NumeroServeurDeNomPublie(const QString &ANom) const {
    TypeServeurDonnees cle{};
    cle.NomPublie = ANom;
    // ModeDe applies ModeNomPublie to the key: an empty name gives modeNonIndexe, so the search
    // ends with 0 instead of querying an index that holds no such record.
    if (FIndexNomPublie->ModeDe(&cle) == TypeModeIndexation::modeNonIndexe) return 0;
    return FIndexNomPublie->NumeroDeCle(&cle);
}

void TXiServeurDonnees::EffacerJetonsNonReservables(TypeServeurDonnees &AServeur) {
    // The limits in NbLimiteJetons and the reservations of the other five kinds keep their values.
    for (const TypeGenreJeton g :
         {GJ_Serveur, GJ_ServiceWeb, GJ_Relais, GJ_ModifRestreinte, GJ_Invite})
        AServeur.NbJetonsReserves[g] = 0;
}
