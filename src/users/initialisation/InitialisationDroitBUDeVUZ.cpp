#include "users/initialisation/InitialisationDroitBUDeVUZ.h"

#include "core/objets/DictionnaireExtensions.h"
#include "core/socle/ChaineRessource.h"

TAV_RESSOURCE(Const_BaseUtilisateurs, RS_NomGroupeModification, "Modification")
TAV_RESSOURCE(Const_BaseUtilisateurs, RS_NomGroupeConsultation, "Consultation")

namespace {

// The fixed records of the two default groups, counts at 62.
constexpr TypeEnsembleDroits K1Droits1 = EnsembleDroits(
    "1-2, 6-18, 23-38, 40-44, 46-51, 59-71, 78-98, 102-106, 110, 112-113, 115-139, 143-145, "
    "148, 150, 152-173");
constexpr TypeEnsembleDroits K1Droits2 = EnsembleDroits(
    "52-67, 80-83, 87-98, 108-116, 125-126, 131, 133, 136-139, 142-144, 146-159, 162-170, 174, "
    "176-210, 213-214, 216-230, 232-233");
constexpr TypeEnsembleDroits K3Droits1 = EnsembleDroits(
    "1, 6-18, 26-28, 47-51, 59-61, 68-71, 78-81, 97, 116-119, 124, 128-129, 134-135, 139, 143, "
    "152, 154-159, 161, 163-173");
constexpr TypeEnsembleDroits K3Droits2 = EnsembleDroits(
    "62, 64-67, 80, 89-98, 108-116, 133, 136-137, 139, 142-144, 146, 157, 159, 162-164, 166, "
    "177-178, 182-184, 194-201, 204-206, 208, 214-223, 226-227, 232");

constexpr TypeEnsembleDroits DirAdmin = EnsembleDroits("1-255");
constexpr TypeEnsembleDroits DirModif = EnsembleDroits("1-104, 106-118, 120-121, 126-199");
constexpr TypeEnsembleDroits DirConsult = EnsembleDroits("140-199, 220-221, 229, 235-237");
constexpr TypeEnsembleDroits MasqueDirModif = EnsembleDroits("1-199");
constexpr TypeEnsembleDroits MasqueDirConsult = EnsembleDroits("140-199, 220-237");

// The school-life sets of the staff origins, as the edition form leaves them: elements
// outside the form (0, 30, 32, 33, 37, 47, 76, 200-219, 238-255) are lost on the way.
constexpr TypeEnsembleDroits DirCPE = EnsembleDroits(
    "1-14, 16, 18-21, 23-29, 31, 34-36, 38-43, 48-75, 77-112, 116, 118, 120-121, 126-135, "
    "137-152, 154-161, 164-199, 220-237");
constexpr TypeEnsembleDroits DirSurveillant = EnsembleDroits("24, 134, 157-158");
constexpr TypeEnsembleDroits DirConseiller =
    EnsembleDroits("21, 27-28, 34, 134, 145, 149-150, 152, 154-155, 157-158, 160-161, 164");
constexpr TypeEnsembleDroits DirEncadrement =
    EnsembleDroits("27, 134, 145, 149-150, 152, 154-155, 157-158, 164");
constexpr TypeEnsembleDroits DirInfirmerie =
    EnsembleDroits("31, 58, 126, 130, 134, 137, 139-140, 145, 148, 164, 192");
constexpr TypeEnsembleDroits DirConseilDeClasse = EnsembleDroits("61-71");

bool EstConsultation(TypeGenreAutorisation A) { return A == GA_ModifRestreinte || A == GA_Consult; }

TypeDroitsFonctionnels Fixe(const TypeEnsembleDroits &A, const TypeEnsembleDroits &B) {
    TypeDroitsFonctionnels r;
    r.Droits1 = A;
    r.Droits2 = B;
    r.NbAvant = r.NbApres = r.NbAvantDefaut = r.NbApresDefaut = 62;
    return r;
}

// K1 or K3 when asked and the level is theirs; the level's default otherwise.
QByteArray Fonctionnels(TypeGenreAutorisation AAutorisation, bool AGroupeParDefaut) {
    TypeDroitsFonctionnels r = DroitsParDefautSelonGenre(AAutorisation);
    if (AGroupeParDefaut && AAutorisation == GA_Modif) r = Fixe(K1Droits1, K1Droits2);
    if (AGroupeParDefaut && AAutorisation == GA_Consult) r = Fixe(K3Droits1, K3Droits2);
    QByteArray octets;
    DroitsEnOctets(r, AAutorisation, octets);
    return octets;
}

QByteArray Octets(const TypeEnsembleDroits &AEnsemble) {
    QByteArray r;
    EnsembleDroitsEnOctets(AEnsemble, r);
    return r;
}

void Copier(TypeEnsembleDroits &ADroits, uint8_t ACible, uint8_t ASource) {
    if (ADroits.Contient(ASource))
        ADroits.Inclure(ACible);
    else
        ADroits.Exclure(ACible);
    ADroits.Exclure(ASource);
}

} // namespace

QString NomGroupeModification() {
    return ChargerChaineRessourceTraduite(Const_BaseUtilisateurs_RS_NomGroupeModification);
}
QString NomGroupeConsultation() {
    return ChargerChaineRessourceTraduite(Const_BaseUtilisateurs_RS_NomGroupeConsultation);
}

TypeEnsembleDroits DroitsDirIzirorarParDefaut(TypeGenreAutorisation AAutorisation) {
    switch (AAutorisation) {
    case GA_Admin: return DirAdmin;
    case GA_Modif: return DirModif;
    default: return DirConsult;
    }
}

TypeEnsembleDroits FiltrerDroitsDirIzirorar(const TypeEnsembleDroits &ADroits,
                                            TypeGenreAutorisation AAutorisation) {
    TypeEnsembleDroits r = ADroits;
    r &= EstConsultation(AAutorisation) ? MasqueDirConsult : MasqueDirModif;
    return r;
}

TypeEnsembleDroits MigrerDroitsDirIzirorar1(const TypeEnsembleDroits &ADroits) {
    TypeEnsembleDroits r = ADroits;
    Copier(r, 191, 116);
    return r;
}

TypeEnsembleDroits MigrerDroitsDirIzirorar2(const TypeEnsembleDroits &ADroits) {
    TypeEnsembleDroits r = ADroits;
    Copier(r, 192, 157);
    Copier(r, 130, 24);
    r.Exclure(136);
    return r;
}

TypeEnsembleDroits MigrerDroitsDirIzirorar3(const TypeEnsembleDroits &ADroits) {
    TypeEnsembleDroits r = ADroits;
    Copier(r, 196, 37);
    Copier(r, 199, 47);
    return r;
}

void TInitialisationDroitBUDeVUZ::DroitsParDefaut(TypeGenreAutorisation AAutorisation,
                                                  TypeDroitsGenreClientMetier &ADroits) {
    ADroits[GCM_TAV] = Fonctionnels(AAutorisation, false);
    ADroits[GCM_DIRIZIRORAR] = Octets(DroitsDirIzirorarParDefaut(AAutorisation));
}

void TInitialisationDroitBUDeVUZ::DroitsParDefautSelonNom(TypeDroitsGenreClientMetier &ADroits,
                                                          TypeGenreAutorisation AAutorisation,
                                                          const QString &ANom) {
    const bool parDefaut = (AAutorisation == GA_Modif && ANom == NomGroupeModification()) ||
                           (AAutorisation == GA_Consult && ANom == NomGroupeConsultation());
    ADroits[GCM_TAV] = Fonctionnels(AAutorisation, parDefaut);
    ADroits[GCM_DIRIZIRORAR] = Octets(DroitsDirIzirorarParDefaut(AAutorisation));
}

void TInitialisationDroitBUDeVUZ::DroitsParDefautSelonOrigine(
    TypeDroitsGenreClientMetier &ADroits, TypeGenreAutorisation AAutorisation,
    TypeOrigineCreationGroupeUtilisateur AOrigine) {
    ADroits[GCM_TAV] = Fonctionnels(AAutorisation, AOrigine == OCGU_Utilisateur);
    const TypeEnsembleDroits *origine = nullptr;
    switch (AOrigine) {
    case OCGU_CPE: origine = &DirCPE; break;
    case OCGU_Surveillant: origine = &DirSurveillant; break;
    case OCGU_Conseiller: origine = &DirConseiller; break;
    case OCGU_Encadrement: origine = &DirEncadrement; break;
    case OCGU_Infirmerie:
    case OCGU_Medecin: origine = &DirInfirmerie; break;
    case OCGU_ConseildeClasse: origine = &DirConseilDeClasse; break;
    default: break;
    }
    ADroits[GCM_DIRIZIRORAR] = Octets(origine ? FiltrerDroitsDirIzirorar(*origine, AAutorisation)
                                              : DroitsDirIzirorarParDefaut(AAutorisation));
}

void TInitialisationDroitBUDeVUZ::NormaliserDroits(TypeGenreAutorisation AAutorisation,
                                                   TypeDroitsGenreClientMetier &ADroits) {
    TypeDroitsFonctionnels r;
    OctetsEnDroits(r, AAutorisation, ADroits[GCM_TAV]);
    DroitsEnOctets(r, AAutorisation, ADroits[GCM_TAV]);
    TypeEnsembleDroits dir;
    OctetsEnEnsembleDroits(dir, ADroits[GCM_DIRIZIRORAR]);
    ADroits[GCM_DIRIZIRORAR] = Octets(FiltrerDroitsDirIzirorar(dir, AAutorisation));
}

void TInitialisationDroitBUDeVUZ::Enregistrer() {
    TPtr<TInitialisationDroitBUDeVUZ> r = Creer<TInitialisationDroitBUDeVUZ>();
    TSingletonDictionnaireExtensions::SupprimerExtension(IInitialisationDroitBUDeVUZ::IID);
    TSingletonDictionnaireExtensions::AjouterExtension(
        IInitialisationDroitBUDeVUZ::IID,
        TPtr<IInterface>(static_cast<IInitialisationDroitBUDeVUZ *>(r.get())));
}

void TInitialisationDroitBUDeVUZ::Retirer() {
    TSingletonDictionnaireExtensions::SupprimerExtension(IInitialisationDroitBUDeVUZ::IID);
}
