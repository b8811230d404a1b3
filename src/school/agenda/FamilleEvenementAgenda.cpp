/*
 * Manages the categories of agenda events, their labels and their colours. The origin of a family
 * governs the rest: user families can be edited and deleted, while the establishment's family is
 * fixed and alone enters the origin index. Lookups by number fall back to a default when the
 * family is absent.
 */
#include "school/agenda/FamilleEvenementAgenda.h"

#include "school/tables/TableEcole.h"

using namespace Qt::StringLiterals;

TXiFamilleEvenementAgenda_Base::TXiFamilleEvenementAgenda_Base()
    : TXiClientServeur(u"TXiFamilleEvenementAgenda"_s) {
    FIndexLibelle = CreerIndex(true, {u"Libelle"_s});
    // The lambda reaches a method that is pure virtual in this class, so it must not run before
    // the derived object is constructed.
    FIndexOrigine = CreerIndexAvecMode(
        AdapterModeIndex<TypeFamilleEvenementAgenda>(
            [this](const TypeFamilleEvenementAgenda &A) { return EstIndexeeParOrigine(A); }),
        {u"OrigineCreation"_s});
}

TypeModeIndexation
TXiFamilleEvenementAgenda::EstIndexeeParOrigine(const TypeFamilleEvenementAgenda &ARecord) const {
    // Unique mode holds the establishment to one family. User families must stay out, or a second
    // one would clash on the same origin.
    return ARecord.OrigineCreation == OCFEA_Etablissement ? TypeModeIndexation::modeUnique
                                                          : TypeModeIndexation::modeNonIndexe;
}

void TXiFamilleEvenementAgenda::ValeursParDefautDe(TypeFamilleEvenementAgenda &ARecord) const {
    // Clears the whole record first, so the two defaults must be set after it.
    ViderArticle(&ARecord);
    ARecord.OrigineCreation = OCFEA_Utilisateur;
    ARecord.Couleur = CouleurParDefaut();
}

bool TXiFamilleEvenementAgenda::EstModifiable(uint32_t ANumero) const {
    const TypeFamilleEvenementAgenda *r = Get(ANumero);
    return r && r->OrigineCreation == OCFEA_Utilisateur;
}

bool TXiFamilleEvenementAgenda::EstSupprimable(uint32_t ANumero) const {
    return EstModifiable(ANumero);
}

QString TXiFamilleEvenementAgenda::LibelleDeFamille(uint32_t AFamille) const {
    return ChampOu(Get(AFamille), &TypeFamilleEvenementAgenda::Libelle);
}

TColor TXiFamilleEvenementAgenda::CouleurDeFamille(uint32_t AFamille) const {
    return ChampOu(Get(AFamille), &TypeFamilleEvenementAgenda::Couleur, CouleurParDefaut());
}

uint32_t TXiFamilleEvenementAgenda::PremiereFamilleDOrigine(
    TypeOrigineCreationFamilleEvenementAgenda AOrigine) const {
    // User families are not in the index, so searching it for them would find nothing.
    if (AOrigine != OCFEA_Etablissement) return 0;
    return NumeroDeChamp(*FIndexOrigine, &TypeFamilleEvenementAgenda::OrigineCreation, AOrigine);
}

QString TXiFamilleEvenementAgenda::StrLibelles(std::span<const uint32_t> AFamilles,
                                               const QString &ASeparateur) const {
    TCardinalDynArray triees;
    // Sorting through the label index gives label order whatever the order of AFamilles: "Sport"
    // then "Arts" with ", " gives "Arts, Sport".
    FIndexLibelle->TrierNumeros(triees, AFamilles, false);
    return TDynArray::ChaineDesLibellesArticles(
        std::span<const uint32_t>(triees.constData(), size_t(triees.size())),
        [this](uint32_t AFamille) { return LibelleDeFamille(AFamille); }, ASeparateur, true);
}
