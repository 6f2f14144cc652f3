#pragma once

namespace brenvale {

enum class Asse { X, Y, Z };

enum class Direzione { Up, Down, Left, Right, Back, Front };

enum class Direzione2D { Nord, NordEst, Est, SudEst, Sud, SudOvest, Ovest, NordOvest };

enum class Dimensioni { Dimensione2D, Dimensione3D };

/// The step of the frame in which a component does its work.
enum class TipoUpdate { OgniFrame, FineFrame, PassoFisico, Nessuno };

enum class TipoSnap { Snap, Floor, Ceil };

}  // namespace brenvale
