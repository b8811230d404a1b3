#include "school/personnels/ConvertisseurDroitProfDeTAV.h"

#include "school/types/DroitsFonctionnels.h"

#include <initializer_list>

namespace {

// A teacher's block is normalised as a modifying user's.
constexpr TypeGenreAutorisation GenreProfesseur = GA_Modif;

void Copier(TypeEnsembleDroits &AEnsemble, uint8_t ASource, uint8_t ADestination) {
    if (AEnsemble.Contient(ASource))
        AEnsemble.Inclure(ADestination);
    else
        AEnsemble.Exclure(ADestination);
}

bool ContientUn(const TypeEnsembleDroits &AEnsemble, std::initializer_list<uint8_t> ADroits) {
    for (const uint8_t d : ADroits)
        if (AEnsemble.Contient(d)) return true;
    return false;
}

QByteArray Encoder(TypeDroitsFonctionnels &ADroits) {
    QByteArray r;
    DroitsEnOctets(ADroits, GenreProfesseur, r);
    return r;
}

QByteArray Convertir2017(const QByteArray &ADroits) {
    TypeDroitsFonctionnels d;
    OctetsEnDroits(d, GenreProfesseur, ADroits);
    d.Droits1.Exclure(173);
    Copier(d.Droits2, 225, 230);
    d.Droits2.Exclure(234);
    Copier(d.Droits2, 90, 106);
    return Encoder(d);
}

QByteArray Convertir27(const QByteArray &ADroits) {
    TypeDroitsFonctionnels d;
    OctetsEnDroits(d, GenreProfesseur, ADroits);
    TypeEnsembleDroits &s1 = d.Droits1, &s2 = d.Droits2;
    Copier(s2, 162, 205);
    Copier(s2, 81, 207);
    Copier(s2, 177, 208);
    Copier(s2, 167, 209);
    s2 -= EnsembleDroits("80, 163, 206, 215, 216");
    s2 |= EnsembleDroits("177, 178, 208");
    d.NbAvant = 62;
    s2 -= EnsembleDroits("186, 219, 220, 224, 225, 229");
    s1 -= EnsembleDroits("161, 165, 167, 169");
    const struct {
        uint8_t Condition, Droit2, Droit1;
    } conditions[] = {{162, 222, 170}, {204, 221, 171}, {205, 223, 172}};
    for (const auto &c : conditions)
        if (!s2.Contient(c.Condition)) {
            s2.Exclure(c.Droit2);
            s1.Exclure(c.Droit1);
        }
    if (s2.Contient(98)) s2.Inclure(220);
    s2.Inclure(89);
    if (ContientUn(s1, {117, 119})) s1 |= EnsembleDroits("117, 119");
    s1 |= EnsembleDroits("116, 118");
    // In this order: a group granted by an earlier one counts for the next.
    for (const TypeEnsembleDroits &groupe :
         {EnsembleDroits("90, 92, 210"), EnsembleDroits("167, 179, 209"),
          EnsembleDroits("170, 213")}) {
        TypeEnsembleDroits commun = s2;
        commun &= groupe;
        if (commun != TypeEnsembleDroits()) s2 |= groupe;
    }
    s1 -= EnsembleDroits("135, 143, 164");
    s2 -= EnsembleDroits("211, 212, 216, 227");
    return Convertir2017(Encoder(d));
}

} // namespace

QByteArray
TConvertisseurDroitProfDeTAV::DroitsParDefaut(TypeOrigineCreationAutorisationProfesseur AOrigine) {
    TypeDroitsFonctionnels d = DroitsParDefautCombines(uint8_t(AOrigine), GenreProfesseur);
    return Encoder(d);
}

QByteArray TConvertisseurDroitProfDeTAV::Convertir(uint32_t AVersion, const QByteArray &ADroits) {
    switch (AVersion) {
    case 27: return Convertir27(ADroits);
    case 2017: return Convertir2017(ADroits);
    default: return ADroits;
    }
}
